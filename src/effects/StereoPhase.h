#pragma once

// The phase that drives the tremolo and the vibrato, in cycles. At full width the right lane runs half a
// cycle ahead of the others. Set the targets once a block and call next() once a frame.

#include "dsp/Float4.h"
#include "dsp/LinearRamp.h"

namespace velvane
{

/** What the tremolo and the vibrato take for a block. */
struct SwingSettings
{
    bool bypassed;
    float depth, rateHz, shape, width;

    /** Where both effects start their shape after prepare; it then glides into their own range. */
    float startingShape() const { return 1.8f * shape + 0.2f; }
};

class StereoPhase
{
public:
    void prepare(float newSampleRate, const SwingSettings& settings)
    {
        sampleRate = newSampleRate;
        phase = Float4();
        widthRamp.reset(settings.width);
        incrementRamp.reset(settings.rateHz / sampleRate);
    }

    void setTargets(const SwingSettings& settings, int length)
    {
        widthRamp.setTarget(settings.width, length);
        incrementRamp.setTarget(settings.rateHz / sampleRate, length);
    }

    /** Above 0 and at most 1, so it can be raised to a power. */
    Float4 next()
    {
        phase =
            broadcast<0>(phase) + Float4(0.0f, 0.5f * widthRamp.next(), 0.0f, 0.0f) + incrementRamp.next();
        return phase -= where(phase > 1.0f, 1.0f);
    }

private:
    float sampleRate = 44100.0f;
    Float4 phase;
    LinearRamp widthRamp, incrementRamp;
};

} // namespace velvane
