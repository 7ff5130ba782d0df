#pragma once

// A built plug-in file, VST3 or VST2, loaded the way a DAW loads it. Use it on the message thread.

#include "host/Song.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace velvane
{

class HostedPlugin final : private juce::AudioPlayHead
{
public:
    /** Null when the file is missing or is not a plug-in. */
    static std::unique_ptr<HostedPlugin> load(const juce::File& file);

    juce::AudioPluginInstance& instance() { return *plugin; }

    // The plug-in's own state, without the wrapping that its format adds.
    juce::MemoryBlock getState();
    void setState(const juce::MemoryBlock& state);

    /** Prepares the plug-in and winds to the start of the song. */
    void start(const Song& song, double sampleRate, int maxBlockSize);

    /** Plays the song's next block, together with the MIDI given. For the audio thread, if there is one. */
    void process(juce::AudioBuffer<float>& block, juce::MidiBuffer& midi);

private:
    explicit HostedPlugin(std::unique_ptr<juce::AudioPluginInstance> loaded);

    bool isVst3() const;
    juce::Optional<PositionInfo> getPosition() const override;

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    juce::MidiBuffer songEvents;
    double bpm = 120.0;
    juce::int64 position = 0;
};

} // namespace velvane
