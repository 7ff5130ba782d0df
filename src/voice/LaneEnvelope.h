#pragma once

// Four operator envelopes stepped together. Within a stage an envelope is one multiply and add; the rare
// sample on which any of them changes stage is left to OperatorEnvelope itself. Every operator of a voice
// sustains at 0.

#include "dsp/Float4.h"
#include "voice/OperatorEnvelope.h"

namespace velvane
{

class LaneEnvelope
{
public:
    void load(const std::array<OperatorEnvelope*, 4>& sources)
    {
        envelopes = sources;
        reload();
    }

    void store() const
    {
        for (int lane = 0; lane < 4; ++lane)
        {
            envelopes[static_cast<size_t>(lane)]->level = level[lane];
            envelopes[static_cast<size_t>(lane)]->lastValue = value[lane];
        }
    }

    /** 0..1: the peak is not applied. */
    Float4 next()
    {
        const Float4 moved = level + rise - level * fall * timeScale;
        if (((moved > ceiling) | (moved < floor)).any()) [[unlikely]]
            return changeStage();

        level = moved;
        return value = level * scale;
    }

    /** True when all four will stay at 0 until they are triggered again. */
    bool isSilent() const { return isZero(scale * peak); }

    Float4 peak;

private:
    void reload();
    Float4 changeStage();

    std::array<OperatorEnvelope*, 4> envelopes{};
    Float4 level, value;
    Float4 rise, fall, timeScale, scale;
    Float4 floor, ceiling; // the stage ends when the level leaves these
};

} // namespace velvane
