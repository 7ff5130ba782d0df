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

juce::SynthesiserVoice* EPSynth::findVoiceToSteal(juce::SynthesiserSound* sound, int,
                                                  int midiNoteNumber) const
{
    // Start counts are unique among voices that have played, so the oldest is the one that a sort by them
    // puts first.
    struct Oldest
    {
        juce::SynthesiserVoice* voice = nullptr;

        void consider(juce::SynthesiserVoice* candidate)
        {
            if (voice == nullptr || candidate->wasStartedBefore(*voice))
                voice = candidate;
        }
    };

    // The lowest and the highest key that a finger or a pedal still holds are kept as long as any other
    // voice can go. Where keys are alike, the first voice in the list counts.
    juce::SynthesiserVoice *low = nullptr, *top = nullptr;
    Oldest sameKey;
    for (auto* voice : voices)
    {
        if (!voice->canPlaySound(sound))
            continue;

        const int note = voice->getCurrentlyPlayingNote();
        if (note == midiNoteNumber)
            sameKey.consider(voice);
        if (!voice->isPlayingButReleased())
        {
            if (low == nullptr || note < low->getCurrentlyPlayingNote())
                low = voice;
            if (top == nullptr || note > top->getCurrentlyPlayingNote())
                top = voice;
        }
    }
    if (sameKey.voice != nullptr)
        return sameKey.voice;

    Oldest released, keyUp, unprotected;
    for (auto* voice : voices)
    {
        if (!voice->canPlaySound(sound) || voice == low || voice == top)
            continue;

        if (voice->isPlayingButReleased())
            released.consider(voice);
        if (!voice->isKeyDown())
            keyUp.consider(voice);
        unprotected.consider(voice);
    }

    for (auto* choice : {released.voice, keyUp.voice, unprotected.voice})
        if (choice != nullptr)
            return choice;

    // Only the kept voices are left, and the highest goes first.
    return top;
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
