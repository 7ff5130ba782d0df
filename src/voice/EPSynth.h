#pragma once

// The 64 voices. Allocation, stealing, the pedals and MIDI dispatch are juce::Synthesiser's.

#include "voice/EPVoice.h"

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
    static constexpr int numVoices = 64;

    /** Keeps both references. */
    EPSynth(const PianoModel& model, const SettingsBlock& settings);

    void prepare(double sampleRate, int maxBlockSize);

    const PianoModel& getModel() const { return model; }

    /** Unlike getVoice(), takes no lock. */
    const std::array<EPVoice*, numVoices>& getPianoVoices() const { return pianoVoices; }

private:
    const PianoModel& model;
    std::array<EPVoice*, numVoices> pianoVoices{}; // owned by the base
};

} // namespace velvane
