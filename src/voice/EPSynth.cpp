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
    setLaneWidth(widestLanes());
}

void EPSynth::prepare(double newSampleRate, int maxBlockSize)
{
    setCurrentPlaybackSampleRate(newSampleRate);
    for (auto* voice : pianoVoices)
        voice->prepare(static_cast<float>(newSampleRate), maxBlockSize);
    silentVoice.prepare(static_cast<float>(newSampleRate), maxBlockSize);
}

int EPSynth::widestLanes()
{
    // Asked once: the answer cannot change while the plug-in runs.
    static const int widest = __builtin_cpu_supports("avx2") ? 8 : 4;
    return widest;
}

void EPSynth::setLaneWidth(int numLanes)
{
    jassert(numLanes == 4 || numLanes == widestLanes());
    laneWidth = numLanes == 4 ? 4 : widestLanes();
    lanes = laneWidth == 8 ? makeEightLanes() : makeFourLanes();
}

void EPSynth::renderVoices(juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    std::array<VoiceSound*, numVoices> busy;
    size_t numBusy = 0;
    for (auto* voice : pianoVoices)
        if (voice->beginBlock())
            busy[numBusy++] = voice;

    sounding = numBusy > 0;
    if (numBusy == 0)
        return;

    const auto width = static_cast<size_t>(laneWidth);
    while (numBusy % width != 0)
        busy[numBusy++] = &silentVoice;

    lanes->render({busy.data(), numBusy},
                  {output.getWritePointer(0, startSample), static_cast<size_t>(numSamples)},
                  static_cast<size_t>(startSample), model.toneLevel);
}

} // namespace velvane
