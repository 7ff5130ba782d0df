#pragma once

// The envelope of one operator: a linear attack, then an exponential decay and release.

namespace velvane
{

/** The share of a level to take off each sample so that it falls by 60 dB in the given time. */
float timeToCoefficient(float ms, float sampleRate);

struct OperatorEnvelope
{
    enum class State
    {
        idle = -1,
        attack,
        decay,
        sustain, // held, even at 0, until the release
        release,
    };

    static constexpr float attackEndLevel = 0.999f;
    static constexpr float silentLevel = 1e-6f;

    float attackIncrement = 0.0f;
    float decayCoefficient = 0.0f;
    float releaseCoefficient = 0.0f;
    float sampleRate = 44100.0f;
    float level = 0.0f;
    State state = State::idle;
    float peak = 0.0f;
    float releaseStart = 0.0f;
    float lastValue = 0.0f; // of the last step, before the peak scales it
    float timeScale = 1.0f;

    void setTimes(float attackMs, float decayMs, float releaseMs);

    /** `time` stretches the decay. */
    void trigger(float newPeak, float time);
    void release();

    float nextSample(float sustain);
};

} // namespace velvane
