#pragma once

// One band of equalisation before or after the reverb's tail. It glides to new settings, and a bypass
// fades it to flat. Call update() before each block.

#include "dsp/Biquad.h"
#include "dsp/LinearRamp.h"
#include "effects/reverb/ReverbPreset.h"

namespace velvane
{

class ReverbEqSection
{
public:
    ReverbEqSection();

    void setSampleRate(float newRate);
    void update(const ReverbEqSettings& settings);

    /** Also ends every glide at its target. */
    void clear();

    Float4 process(Float4 x)
    {
        if (designIsStale || isGliding())
        {
            designIsStale = false;
            redesign();
        }
        return filter.processSample(x);
    }

private:
    bool isGliding() const
    {
        return frequencyRamp.isMoving() || qRamp.isMoving() || gainRamp.isMoving() || bypassRamp.isMoving();
    }

    void setType(ReverbEqType newType);
    void setBypass(bool shouldBypass);
    void redesign() { filter.setCoefficients(nextDesign()); }
    Biquad4Coefficients nextDesign();

    Biquad4Filter filter;
    Float4 sampleRate = 44100.0f;
    LinearRamp frequencyRamp, qRamp, gainRamp, bypassRamp;
    ReverbEqType type = ReverbEqType::peak;
    bool bypassed = false;
    bool designIsStale = true;
};

} // namespace velvane
