#pragma once

// One note: a carrier whose phase a modulator shifts, a bell-like partial, and a pickup filter. All of
// it is set up from the piano model when the key goes down.

#include "voice/PianoModel.h"
#include "voice/SettingsBlock.h"
#include "voice/VoiceSound.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace velvane
{

class EPVoiceDelegate
{
public:
    virtual ~EPVoiceDelegate() = default;

    /** The carrier's envelope, 0..1, at a sample of the synthesiser's last block, counted as its MIDI events
        are; 0 before the note began. */
    virtual float getEnvelopeLevel(int sampleIndex) const = 0;
};

class EPVoice final : public juce::SynthesiserVoice, public EPVoiceDelegate, private VoiceSound
{
public:
    /** Keeps both references. */
    EPVoice(const PianoModel& model, const SettingsBlock& settings);

    void prepare(float newSampleRate, int maxBlockSize);

    bool canPlaySound(juce::SynthesiserSound* sound) override { return sound != nullptr; }
    void startNote(int note, float velocity, juce::SynthesiserSound*, int pitchWheel) override;
    void stopNote(float velocity, bool allowTailOff) override;
    void pitchWheelMoved(int) override {}
    void controllerMoved(int, int) override {}

    /** Adds the voice to channel 0. This is the definition of the sound; EPSynth takes a faster road to it.
     */
    void renderNextBlock(juce::AudioBuffer<float>& output, int startSample, int numSamples) override;
    using juce::SynthesiserVoice::renderNextBlock;

    float getEnvelopeLevel(int sampleIndex) const override;

private:
    friend class EPSynth;

    float frequencyOf(int note) const;
    void startCarrier(int note, float velocity, float frequencyHz);
    void startModulator(int note, float velocity, float frequencyHz);
    void startPartial(int note, float velocity, float frequencyHz);
    void startPickup(int note, float velocity, float frequencyHz);

    /** False when there is nothing to render. A voice whose release has ended frees itself here. */
    bool beginBlock();

    const PianoModel& model;
    const SettingsBlock& settings;
    float sampleRate = 44100.0f;

    float partialLevelAtNoteOn = 0.0f;
    bool released = false;
    bool startedSinceRender = false;
};

} // namespace velvane
