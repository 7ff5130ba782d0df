#pragma once

// The 64 voices. Allocation, stealing, the pedals and MIDI dispatch are juce::Synthesiser's; only the way
// to the voice that a note steals is ours.

#include "voice/EPVoice.h"
#include "voice/VoiceRenderer.h"

namespace velvane
{

class EPSound final : public juce::SynthesiserSound
{
public:
    bool appliesToNote(int) override { return true; }
    bool appliesToChannel(int) override { return true; }
};

class EPSynth : public juce::Synthesiser
{
public:
    static constexpr int numVoices = static_cast<int>(VoiceRenderer::maxVoices);

    /** Keeps both references. */
    EPSynth(const PianoModel& model, const SettingsBlock& settings);

    void prepare(double sampleRate, int maxBlockSize);

    const PianoModel& getModel() const { return model; }

    /** Unlike getVoice(), takes no lock. */
    const std::array<EPVoice*, numVoices>& getPianoVoices() const { return pianoVoices; }

    /** How many voices the fast road renders side by side: 8 where the processor has AVX2, else 4. */
    static int widestLanes();

    /** 4, or 8 where widestLanes() allows it; the widest at first. */
    void setLaneWidth(int numLanes);

    /** Whether a voice sounded at the end of the last block. Only a MIDI message starts one again. */
    bool isSounding() const { return sounding; }

protected:
    /** The voice that JUCE's own rule would steal, found in two passes over the voices and without the heap.
        JUCE's empties an array, grows it again and sorts it once for every voice. */
    juce::SynthesiserVoice* findVoiceToSteal(juce::SynthesiserSound* sound, int midiChannel,
                                             int midiNoteNumber) const override;

    /** Adds the busy voices to channel 0, several at a time. */
    void renderVoices(juce::AudioBuffer<float>& output, int startSample, int numSamples) override;
    using juce::Synthesiser::renderVoices;

private:
    const PianoModel& model;
    std::array<EPVoice*, numVoices> pianoVoices{}; // owned by the base
    EPVoice silentVoice;                           // fills the lanes that are left over
    int laneWidth = 0;
    std::unique_ptr<VoiceRenderer> lanes;
    bool sounding = true;
};

} // namespace velvane
