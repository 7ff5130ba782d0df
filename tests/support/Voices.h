#pragma once

#include "voice/EPSynth.h"

namespace velvane::test
{

/** Renders each voice by its own renderNextBlock: the definition that the lanes are held against. */
class PlainSynth final : public EPSynth
{
public:
    using EPSynth::EPSynth;

private:
    void renderVoices(juce::AudioBuffer<float>& output, int startSample, int numSamples) override
    {
        juce::Synthesiser::renderVoices(output, startSample, numSamples);
    }
    using EPSynth::renderVoices;
};

/** Steals as JUCE's own code does, which EPSynth's faster way is held to. */
class JuceStealingSynth final : public EPSynth
{
public:
    using EPSynth::EPSynth;

    /** What each way would steal for a note, with the voices as they stand. */
    juce::SynthesiserVoice* juceChoice(int channel, int note) const
    {
        return findVoiceToSteal(getSound(0).get(), channel, note);
    }
    juce::SynthesiserVoice* ownChoice(int channel, int note) const
    {
        return EPSynth::findVoiceToSteal(getSound(0).get(), channel, note);
    }

private:
    juce::SynthesiserVoice* findVoiceToSteal(juce::SynthesiserSound* sound, int channel,
                                             int note) const override
    {
        return juce::Synthesiser::findVoiceToSteal(sound, channel, note);
    }
};

/** A piano that uses every costly part of a voice. */
inline PianoModel saturatingModel()
{
    PianoModel model;
    model.modulatorSaturationByKey.fill(0.4f);
    model.carrierSaturationByKey.fill(0.2f);
    model.envelopeExponentByKey.fill(1.5f);
    model.pickupGainByKey.fill(2.0f);
    model.harmonicBalance = 0.5f;
    model.carrierTilt = -0.4f;
    return model;
}

} // namespace velvane::test
