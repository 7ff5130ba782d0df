#pragma once

// One band of equalisation before or after the reverb's tail. It glides to new settings, and a bypass
// fades it to flat. Call update() before each block.

#include "dsp/Biquad.h"
#include "dsp/LinearRamp.h"
#include "effects/reverb/ReverbPreset.h"

#include <cmath>
#include <utility>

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

    /** Ends every glide at its target, and leaves what the filter holds as it is. */
    void endGlides();

    bool holdsNothing() const { return filter.holdsNothing(); }

    /** Moves the glides on as processing that many frames would, and designs as the last of them would. */
    void skip(size_t frames);

    Float4 process(Float4 x)
    {
        if (needsDesign())
            redesign();
        return filter.processSample(x);
    }

private:
    /** What a design is made of. */
    struct Values
    {
        float frequency, q, gain;
    };

    bool isGliding() const
    {
        return frequencyRamp.isMoving() || qRamp.isMoving() || gainRamp.isMoving() || bypassRamp.isMoving();
    }

    /** Once a frame. */
    bool needsDesign() { return std::exchange(designIsStale, false) || isGliding(); }

    void setType(ReverbEqType newType);
    void setBypass(bool shouldBypass);
    void redesign() { filter.setCoefficients(design(nextValues())); }

    /** Moves on only the ramps that a design of the present kind reads. */
    Values nextValues();
    Biquad4Coefficients design(const Values& values) const;

    Biquad4Filter filter;
    Float4 sampleRate = 44100.0f;
    LinearRamp frequencyRamp, qRamp, gainRamp, bypassRamp;
    float targetGainDb = NAN; // of the gain ramp's target
    ReverbEqType type = ReverbEqType::peak;
    bool bypassed = false;
    bool designIsStale = true;
};

} // namespace velvane
