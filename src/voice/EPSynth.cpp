#include "voice/EPSynth.h"

namespace velvane
{

EPSynth::EPSynth(const PianoModel& sharedModel, const SettingsBlock& settings)
    : model(sharedModel), silentVoice(sharedModel, settings)
{
    addSound(new EPSound());
    for (auto& voice : pianoVoices)
    {
        voice = new EPVoice(model, settings);
        addVoice(voice);
    }
}

void EPSynth::prepare(double newSampleRate, int maxBlockSize)
{
    setCurrentPlaybackSampleRate(newSampleRate);
    for (auto* voice : pianoVoices)
        voice->prepare(static_cast<float>(newSampleRate), maxBlockSize);
    silentVoice.prepare(static_cast<float>(newSampleRate), maxBlockSize);
}

void EPSynth::renderVoices(juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    std::array<EPVoice*, numVoices> busy;
    busy.fill(&silentVoice);

    size_t numBusy = 0;
    for (auto* voice : pianoVoices)
        if (voice->beginBlock())
            busy[numBusy++] = voice;

    size_t numGroups = 0;
    for (size_t i = 0; i < numBusy; i += 4)
        groups[numGroups++].load({busy[i], busy[i + 1], busy[i + 2], busy[i + 3]});

    VoiceLanes::render({groups.data(), numGroups},
                       {output.getWritePointer(0, startSample), static_cast<size_t>(numSamples)},
                       static_cast<size_t>(startSample));
}

} // namespace velvane
