#pragma once

// A MIDI file, ready to be played block by block.

#include <juce_audio_basics/juce_audio_basics.h>

namespace velvane
{

struct Song
{
    /** Empty when the file is missing or is not a MIDI file. */
    static std::optional<Song> load(const juce::File& file);

    /** Every event at its sample, counted from the start of the song. */
    juce::MidiBuffer toSamples(double sampleRate) const;

    /** Up to the last event, and then long enough for the effects to ring out. */
    double lengthSeconds() const { return events.getEndTime() + 3.0; }

    juce::MidiMessageSequence events; // timed in seconds
    double bpm = 120.0;               // the first tempo in the file
};

} // namespace velvane
