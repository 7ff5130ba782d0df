#include "voice/EPSynth.h"

namespace velvane
{

EPSynth::EPSynth(const PianoModel& sharedModel, const SettingsBlock& settings) : model(sharedModel)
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
}

} // namespace velvane
