#pragma once

// Operator envelopes stepped together, one in each lane. Within a stage an envelope is one multiply and
// add; the rare sample on which any of them changes stage is left to OperatorEnvelope itself. Every
// operator of a voice sustains at 0.

#include "dsp/Float4.h"
#include "voice/OperatorEnvelope.h"

#include <algorithm>

namespace velvane
{

template <typename Lanes>
class LaneEnvelope
{
public:
    static constexpr size_t numLanes = Lanes::numLanes;

    void load(const std::array<OperatorEnvelope*, numLanes>& sources)
    {
        envelopes = sources;
        reload();
    }

    void store() const
    {
        const auto levels = level.lanes(), values = value.lanes();
        for (size_t lane = 0; lane < numLanes; ++lane)
        {
            envelopes[lane]->level = levels[lane];
            envelopes[lane]->lastValue = values[lane];
        }
    }

    /** 0..1: the peak is not applied. */
    Lanes next()
    {
        const Lanes moved = level + rise - level * fall * timeScale;
        if (((moved > ceiling) | (moved < floor)).any()) [[unlikely]]
            return changeStage();

        level = moved;
        return value = level * scale;
    }

    /** True when all will stay at 0 until they are triggered again. */
    bool isSilent() const { return isZero(scale * peak); }

    Lanes peak;

private:
    struct Stage
    {
        float rise = 0.0f, fall = 0.0f, timeScale = 1.0f, scale = 0.0f;
        float floor = 0.0f, ceiling = 1.0f;
    };

    static Stage stageOf(const OperatorEnvelope* e)
    {
        switch (e->state)
        {
        case OperatorEnvelope::State::attack:
            return {.rise = e->attackIncrement, .scale = 1.0f, .ceiling = e->attackEndLevel};
        case OperatorEnvelope::State::decay:
            return {.fall = e->decayCoefficient,
                    .timeScale = e->timeScale,
                    .scale = 1.0f,
                    .floor = e->silentLevel};
        case OperatorEnvelope::State::release:
            return {.fall = e->releaseCoefficient, .scale = e->releaseStart, .floor = e->silentLevel};
        default:
            return {};
        }
    }

    void reload()
    {
        level = lanesOf<Lanes>(envelopes, &OperatorEnvelope::level);
        value = lanesOf<Lanes>(envelopes, &OperatorEnvelope::lastValue);
        peak = lanesOf<Lanes>(envelopes, &OperatorEnvelope::peak);

        std::array<Stage, numLanes> stages;
        std::ranges::transform(envelopes, stages.begin(), stageOf);
        rise = lanesOf<Lanes>(stages, &Stage::rise);
        fall = lanesOf<Lanes>(stages, &Stage::fall);
        timeScale = lanesOf<Lanes>(stages, &Stage::timeScale);
        scale = lanesOf<Lanes>(stages, &Stage::scale);
        floor = lanesOf<Lanes>(stages, &Stage::floor);
        ceiling = lanesOf<Lanes>(stages, &Stage::ceiling);
    }

    Lanes changeStage()
    {
        store();
        for (auto* envelope : envelopes)
            envelope->nextSample(0.0f);
        reload();
        return value;
    }

    std::array<OperatorEnvelope*, numLanes> envelopes{};
    Lanes level, value;
    Lanes rise, fall, timeScale, scale;
    Lanes floor, ceiling; // the stage ends when the level leaves these
};

} // namespace velvane
