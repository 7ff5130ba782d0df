/*
 * Moves one operator's envelope on by a sample per nextSample() call. In each stage level is only
 * the progress, and lastValue is the output made from it, which release() takes as its starting
 * point so that a key let go in mid-attack makes no jump. Set sampleRate before setTimes(), which
 * builds it into the coefficients.
 */
#include "voice/OperatorEnvelope.h"

#include <algorithm>
#include <cmath>

namespace velvane
{
namespace
{

constexpr float shortestMs = 1000.0f / 44100.0f;
constexpr float longestMs = 60000.0f;

// Short enough to end any decay on its first step, and still safe to divide by.
constexpr float shortestStretch = 1e-12f;

float limitTime(float ms)
{
    return std::clamp(ms, shortestMs, longestMs);
}

} // namespace

float timeToCoefficient(float ms, float sampleRate)
{
    if (ms <= 0.0f)
        return 0.0f;

    // For 100 ms at 44100 Hz this is about 0.00157, and 4410 such steps leave 0.001 of the level.
    return static_cast<float>(std::min(1.0, 1.0 - std::exp(std::log(0.001) * 1000.0 / (ms * sampleRate))));
}

void OperatorEnvelope::setTimes(float attackMs, float decayMs, float releaseMs)
{
    attackIncrement = static_cast<float>(1000.0 / (static_cast<double>(sampleRate) * limitTime(attackMs)));
    decayCoefficient = timeToCoefficient(limitTime(decayMs), sampleRate);
    releaseCoefficient = timeToCoefficient(limitTime(releaseMs), sampleRate);
}

void OperatorEnvelope::trigger(float newPeak, float time)
{
    level = 0.0f;
    state = State::attack;
    peak = newPeak;
    timeScale = 1.0f / std::max(time, shortestStretch);
}

void OperatorEnvelope::release()
{
    releaseStart = lastValue;
    level = 1.0f;
    state = State::release;
}

float OperatorEnvelope::nextSample(float sustain)
{
    switch (state)
    {
    case State::attack:
        level += attackIncrement;
        if (level > attackEndLevel || attackIncrement == 0.0f)
        {
            level = 1.0f;
            state = State::decay;
        }
        lastValue = level;
        break;

    case State::decay:
        level -= level * decayCoefficient * timeScale;
        // Maps level from 1 down to 0 onto 1 down to sustain: with sustain 0.4, a level of 0.5
        // gives 0.7.
        lastValue = static_cast<float>(sustain + (1.0 - sustain) * level);
        if (level < silentLevel)
        {
            level = 1.0f;
            state = State::sustain;
            lastValue = sustain;
        }
        break;

    case State::sustain:
        lastValue = sustain;
        break;

    case State::release:
        level -= releaseCoefficient * level;
        lastValue = releaseStart * level;
        // A coefficient of 0 would never lower the level, so it ends the release at once.
        if (level < silentLevel || releaseCoefficient == 0.0f)
        {
            level = lastValue = 0.0f;
            state = State::idle;
        }
        break;

    case State::idle:
        lastValue = level;
        break;
    }
    return lastValue * peak;
}

} // namespace velvane
