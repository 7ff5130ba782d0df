#pragma once

// What drives the tremolo and the vibrato: a phase, and a depth and a shape that glide across each block.
// At full width the right lane runs half a cycle ahead of the others. Call setTargets() once a block and
// next() once a frame; the first block after prepare() starts at its settings.

#include "dsp/Float4.h"
#include "dsp/LinearRamp.h"
#include "dsp/Phase.h"
#include "effects/FramePair.h"

#include <utility>

namespace velvane
{

class Swing
{
public:
    struct Settings
    {
        bool bypassed = false;
        float depth = 0.0f, rateHz = 0.0f, shape = 0.0f, width = 0.0f;
    };

    struct Frame
    {
        Float4 phase; // in cycles; above 0, so it can be raised to a power
        float shape;  // from the lowest shape up to 2
        float depth;
    };

    explicit Swing(float lowest) : lowestShape(lowest) {}

    void prepare(float newSampleRate)
    {
        sampleRate = newSampleRate;
        phase = Float4();
        owed = {1.0f, Wrap::aboveLength};
        justPrepared = true;
    }

    void setTargets(const Settings& newSettings, size_t numFrames)
    {
        settings = newSettings;
        const int length = static_cast<int>(numFrames);
        depthRamp.setTarget(settings.depth, length);
        shapeRamp.setTarget(shapeFrom(lowestShape), length);
        widthRamp.setTarget(settings.width, length);
        incrementRamp.setTarget(settings.rateHz / sampleRate, length);

        if (std::exchange(justPrepared, false))
            for (auto* ramp : {&depthRamp, &shapeRamp, &widthRamp, &incrementRamp})
                ramp->finish();
    }

    Frame next()
    {
        const Float4 lead(0.0f, 0.5f * widthRamp.next(), 0.0f, 0.0f);
        phase = broadcast<0>(phase) + lead + incrementRamp.next();
        phase -= where(phase > 1.0f, 1.0f);
        return {phase, shapeRamp.next(), depthRamp.next()};
    }

    /** Two frames of next() at once (effects/FramePair.h), or the first alone where there is no second. */
    struct Pair
    {
        Float4 phase, shape, depth;
    };

    Pair nextPair(bool hasSecond)
    {
        const Frame first = next(), second = hasSecond ? next() : first;
        return {framePair::join(first.phase, second.phase), framePair::join(first.shape, second.shape),
                framePair::join(first.depth, second.depth)};
    }

    /** As that many calls of next() would, to the last bit, once caught up. Only lane 0 of the phase runs on
        by itself. */
    void skip(size_t frames)
    {
        for (auto* ramp : {&depthRamp, &shapeRamp, &widthRamp})
            ramp->skip(frames);

        float lead = phase[0];
        if (incrementRamp.isMoving())
            owed.pay(lead);
        for (; frames > 0 && incrementRamp.isMoving(); --frames)
            lead = advancePhase(lead, incrementRamp.next(), 1.0f, 1, Wrap::aboveLength);
        owed.add(lead, incrementRamp.target, frames);
        phase = lead;
    }

    /** Before next(), after skipping. */
    void catchUp()
    {
        float lead = phase[0];
        owed.pay(lead);
        phase = lead;
    }

private:
    float shapeFrom(float lowest) const { return (2.0f - lowest) * settings.shape + lowest; }

    Settings settings;
    float lowestShape;
    float sampleRate = 44100.0f;
    Float4 phase;
    OwedFrames<float> owed{1.0f, Wrap::aboveLength};
    LinearRamp depthRamp, shapeRamp, widthRamp, incrementRamp;
    bool justPrepared = false;
};

} // namespace velvane
