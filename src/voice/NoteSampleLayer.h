#pragma once

// The key noises: a sample when a key goes down, and one when it comes up that is as loud as the note
// still is. Load the instruments once, prepare, then call processNoteOns() after the voices' block.

#include "voice/DeferredMessage.h"
#include "voice/EPSynth.h"
#include "voice/SampleVoice.h"

namespace velvane
{

class NoteSampleLayer
{
public:
    static constexpr size_t playersPerBank = 32;

    /** Keeps the reference. */
    explicit NoteSampleLayer(const SettingsBlock& sharedSettings) : settings(sharedSettings) {}

    /** Each is a whole instrument file. Not while audio runs. */
    void loadInstruments(juce::MemoryBlock noteOnFile, juce::MemoryBlock noteOffFile);

    void prepare(float newSampleRate);

    /** Adds to the channels. The events must be complete channel messages that lie within the block, and
        the synthesiser must have rendered that block. */
    void processNoteOns(float* const* channels, int numChannels, const juce::MidiBuffer& midi, int numSamples,
                        const EPSynth& synth);

    /** Whether a key noise sounded at the end of the last block. Only a MIDI message starts one again. */
    bool isSounding() const { return sounding; }

private:
    struct Bank
    {
        explicit Bank(const char* noSampleLine) : noSample(noSampleLine) {}

        /** The next idle one, or else the one after the last that was started. */
        SampleVoice& takePlayer();

        SampleZoneMap zones;
        std::array<SampleVoice, playersPerBank> players;
        size_t lastPlayer = 0;
        DeferredMessage noSample;
    };

    void triggerNoteOn(int note, int velocity, int sampleOffset, const PianoModel& model);
    void triggerNoteOff(int note, int sampleOffset, const EPSynth& synth);
    void startSample(Bank& bank, int note, int velocity, int sampleOffset, float exponent, float level);

    const SettingsBlock& settings;
    float sampleRate = 44100.0f;
    Bank noteOn{"No Sample here!\n"}, noteOff{"No Note Off Sample here!\n"};
    std::array<int, numMidiNotes> noteVelocity{}; // of each key's last note-on, after the velocity curve
    bool sounding = true;
};

} // namespace velvane
