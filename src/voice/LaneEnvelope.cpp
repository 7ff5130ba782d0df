/*
 * Steps four operator envelopes at once by copying their state into lanes, and hands them back to
 * OperatorEnvelope for a change of stage.
 */
#include "voice/LaneEnvelope.h"

#include <algorithm>

namespace velvane
{
namespace
{

struct Stage
{
    float rise = 0.0f, fall = 0.0f, timeScale = 1.0f, scale = 0.0f;
    float floor = 0.0f, ceiling = 1.0f;
};

// An attack only rises, while decay and release only fall in proportion to the level. A release is
// also scaled by the level it started from. Any other state takes the defaults, whose scale of 0
// silences the lane.
Stage stageOf(const OperatorEnvelope* e)
{
    switch (e->state)
    {
    case OperatorEnvelope::State::attack:
        return {.rise = e->attackIncrement, .scale = 1.0f, .ceiling = e->attackEndLevel};
    case OperatorEnvelope::State::decay:
        return {
            .fall = e->decayCoefficient, .timeScale = e->timeScale, .scale = 1.0f, .floor = e->silentLevel};
    case OperatorEnvelope::State::release:
        return {.fall = e->releaseCoefficient, .scale = e->releaseStart, .floor = e->silentLevel};
    default:
        return {};
    }
}

} // namespace

void LaneEnvelope::reload()
{
    level = lanesOf(envelopes, &OperatorEnvelope::level);
    value = lanesOf(envelopes, &OperatorEnvelope::lastValue);
    peak = lanesOf(envelopes, &OperatorEnvelope::peak);

    std::array<Stage, 4> stages;
    std::ranges::transform(envelopes, stages.begin(), stageOf);
    rise = lanesOf(stages, &Stage::rise);
    fall = lanesOf(stages, &Stage::fall);
    timeScale = lanesOf(stages, &Stage::timeScale);
    scale = lanesOf(stages, &Stage::scale);
    floor = lanesOf(stages, &Stage::floor);
    ceiling = lanesOf(stages, &Stage::ceiling);
}

Float4 LaneEnvelope::changeStage()
{
    // The envelopes are out of date while the lanes run, so they get the levels back first. Each
    // then takes this sample itself, including those that stay in their stage.
    store();
    for (auto* envelope : envelopes)
        envelope->nextSample(0.0f);
    reload();
    return value;
}

} // namespace velvane
