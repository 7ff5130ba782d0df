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
