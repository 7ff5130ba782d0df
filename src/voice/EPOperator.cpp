/*
 * Generates the sines of a voice one sample at a time. A modulator, shaped by its own envelope,
 * returns a phase offset that the caller scales and passes to a carrier, whose sine then runs
 * through two resonance filters. The carrier's envelope is triggered here but applied by the
 * caller. Times and pitch are stored as given, so that a new sample rate can derive the per-sample
 * steps from them again.
 */
#include "voice/EPOperator.h"

#include "dsp/BiquadDesign.h"

#include <juce_dsp/juce_dsp.h>

namespace velvane
{
namespace
{

constexpr float resonanceQ = 2.0f;

// A touch softer than this leaves the modulator silent, and the tone a sine.
constexpr float modulatorThreshold = 0.2f;

// Wrapping keeps the phase small, where a float is still precise. One subtraction would not do: an
// increment can exceed a cycle, as for a partial at 280000 Hz and a rate of 44100, which moves
// about 6.3 cycles a sample.
void advance(float& phase, float increment)
{
    phase += increment;
    if (phase > EPOperator::cycle)
        phase = std::fmod(phase, EPOperator::cycle);
}

BiquadCoefficients designResonance(float sampleRate, float frequencyHz, float gain)
{
    // Not designPeak: this one is in single precision, whose rounding is part of how the lowest notes sound.
    const auto [b0, b1, b2, a0, a1, a2] = juce::dsp::IIR::ArrayCoefficients<float>::makePeakFilter(
        sampleRate, limitDesignFrequency(sampleRate, frequencyHz), resonanceQ, gain);
    const float scale = 1.0f / a0;
    return BiquadCoefficients(b0 * scale, b1 * scale, b2 * scale, 1.0, a1 * scale, a2 * scale).stableOrFlat();
}

} // namespace

// An amount of 0 returns x unchanged and 1 returns tanh(10x). Quiet signals get louder in between:
// the slope around 0 is 10 * amount² + 1 - amount, which is 3 at an amount of 0.5.
float saturate(float x, float amount)
{
    return std::tanh(10.0f * amount * x) * amount + (1.0f - amount) * x;
}

EPOperator::EPOperator(float newAttackMs, float newDecayMs, float newSustain, float newReleaseMs)
    : sustain(newSustain)
{
    setTimes(newAttackMs, newDecayMs, newReleaseMs);
    setFrequency(frequency);
}

void EPOperator::setSampleRate(float rate)
{
    sampleRate = envelope.sampleRate = rate;
    setTimes(attackMs, decayMs, releaseMs);
    setFrequency(frequency);
}

void EPOperator::setTimes(float newAttackMs, float newDecayMs, float newReleaseMs)
{
    attackMs = newAttackMs;
    decayMs = newDecayMs;
    releaseMs = newReleaseMs;
    envelope.setTimes(attackMs, decayMs, releaseMs);
}

void EPOperator::setFrequency(float hz)
{
    frequency = hz;
    phaseIncrement = cycle * frequency / sampleRate;
}

// The filters keep ringing through a trigger. A caller that wants them silent calls
// restartResonances() first.
void EPCarrier::trigger(float level, float time)
{
    phase = startPhase;
    envelope.trigger(level, time);
}

void EPCarrier::setSampleRate(float rate)
{
    EPOperator::setSampleRate(rate);
    restartResonances();
}

void EPCarrier::restartResonances()
{
    resonance1.setCoefficients(designResonance(sampleRate, resonanceFrequency1, resonanceGain1));
    resonance2.setCoefficients(designResonance(sampleRate, resonanceFrequency2, resonanceGain2));
    resonance1.reset();
    resonance2.reset();
}

float EPCarrier::nextSample(float phaseOffset)
{
    const float sine = std::sin(phaseOffset + phase);
    advance(phase, phaseIncrement);
    return resonance2.processUnsnapped(resonance1.processUnsnapped(sine));
}

void EPModulator::trigger(float level, float time)
{
    trigger(level, time, 1.0f, 0.0f);
}

void EPModulator::trigger(float level, float time, float glideStart, float glideSeconds)
{
    phase = phase3 = 0.0f;
    phase2 = cycle * 0.5f;
    harmonicLevel = level;
    // Stretches the range above the threshold back to 0..1: a level of 0.2 or less gives 0, 0.6
    // gives 0.5 and 1 gives 1. The harmonics keep the unstretched level.
    envelope.trigger(std::max(level - modulatorThreshold, 0.0f) / (1.0f - modulatorThreshold), time);

    harmonicGlide.reset(glideStart, static_cast<int>(glideSeconds * sampleRate));
    harmonicGlide.setTarget(1.0f);
}

void EPModulator::setSampleRate(float rate)
{
    EPOperator::setSampleRate(rate);
    // Falls in a straight line from 1 at 44100 Hz to 0.75 at 192000 Hz, and stays level outside
    // that range; 96000 Hz gives about 0.91.
    rateFactor = 1.0f - (std::clamp(rate, 44100.0f, 192000.0f) - 44100.0f) / 147900.0f * 0.25f;
}

float EPModulator::nextSample(float feedback)
{
    const float harmonicIncrement = harmonicGlide.next() * frequency * cycle / sampleRate;
    const float shift = feedbackMemory * feedback * rateFactor;

    float wave = saturate(std::sin(phase + shift), saturation) * 0.5f;
    wave += std::sin(phase2 + 2.0f * shift) * harmonicLevel;
    wave += std::sin(phase3 + 3.0f * shift) * thirdHarmonicWeight * harmonicLevel;

    advance(phase, phaseIncrement);
    advance(phase2, 2.0f * harmonicIncrement);
    advance(phase3, 3.0f * harmonicIncrement);

    const float output = envelope.nextSample(sustain) * wave / 3.0f;
    // A running average that halves the weight of older output each sample. It is read on the next
    // call, so the feedback always lags by one sample.
    feedbackMemory = (output + feedbackMemory) * 0.5f;
    // Centred on half a cycle: a silent modulator returns pi rather than 0, which the carrier
    // receives as a constant shift once the caller has scaled it.
    return (output * 0.5f + 0.5f) * cycle;
}

} // namespace velvane
