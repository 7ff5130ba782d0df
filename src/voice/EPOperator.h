#pragma once

// The oscillators of a voice, each with an envelope of its own. A carrier's sine is heard; the
// modulator's output shifts a carrier's phase.

#include "dsp/Biquad.h"
#include "dsp/FastMath.h"
#include "dsp/LinearRamp.h"
#include "voice/OperatorEnvelope.h"

namespace velvane
{

/** Blends a signal with a tanh-clipped copy that is driven harder the more of it there is. */
float saturate(float x, float amount);

class EPOperator
{
public:
    static constexpr float cycle = twoPi;

    EPOperator(float attackMs, float decayMs, float sustain, float releaseMs);
    virtual ~EPOperator() = default;

    /** `time` stretches the decay. */
    virtual void trigger(float level, float time) = 0;
    virtual void setSampleRate(float rate);

    void setTimes(float newAttackMs, float newDecayMs, float newReleaseMs);
    void setFrequency(float hz);

    float frequency = 440.0f;
    float sampleRate = 44100.0f;
    float phase = 0.0f;
    float phaseIncrement = 0.0f;
    OperatorEnvelope envelope;
    float attackMs, decayMs, sustain, releaseMs;
};

class EPCarrier final : public EPOperator
{
public:
    using EPOperator::EPOperator;

    void trigger(float level, float time) override;
    void setSampleRate(float rate) override;

    /** Designs the two resonance filters from the fields below, and silences them. */
    void restartResonances();

    /** The sine through the resonance filters, without the envelope. */
    float nextSample(float phaseOffset);

    float startPhase = 0.0f;
    BiquadFilter resonance1, resonance2;
    float resonanceFrequency1 = 1000.0f, resonanceFrequency2 = 2000.0f;
    float resonanceGain1 = 1.0f, resonanceGain2 = 1.0f;
};

class EPModulator final : public EPOperator
{
public:
    using EPOperator::EPOperator;

    void trigger(float level, float time) override;

    /** The second and third harmonics start at `glideStart` times their pitch and slide into tune. */
    void trigger(float level, float time, float glideStart, float glideSeconds);
    void setSampleRate(float rate) override;

    /** The phase offset for the carrier, which swings about half a cycle. */
    float nextSample(float feedback);

    LinearRamp harmonicGlide;
    float saturation = 0.0f;
    float phase2 = 0.0f, phase3 = 0.0f;
    float feedbackMemory = 0.0f;
    float rateFactor = 1.0f; // feedback bites harder at high sample rates, so it is eased there
    float thirdHarmonicWeight = 0.35f;
    float harmonicLevel = 1.0f;
};

} // namespace velvane
