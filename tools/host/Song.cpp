/*
 * Reads a MIDI file into one sequence timed in seconds, and converts that to sample positions for
 * playback.
 */
#include "host/Song.h"

namespace velvane
{

std::optional<Song> Song::load(const juce::File& file)
{
    juce::FileInputStream stream(file);
    juce::MidiFile midi;
    if (!stream.openedOk() || !midi.readFrom(stream))
        return std::nullopt;

    // Must precede the copying below, and applies every tempo change; bpm keeps only the first.
    midi.convertTimestampTicksToSeconds();

    Song song;
    for (int track = 0; track < midi.getNumTracks(); ++track)
        song.events.addSequence(*midi.getTrack(track), 0.0);

    juce::MidiMessageSequence tempos;
    midi.findAllTempoEvents(tempos);
    if (tempos.getNumEvents() > 0)
        song.bpm = 60.0 / tempos.getEventPointer(0)->message.getTempoSecondsPerQuarterNote();

    return song;
}

juce::MidiBuffer Song::toSamples(double sampleRate) const
{
    juce::MidiBuffer buffer;
    // Meta events are not for the plug-in, but still count in lengthSeconds(). At 48000 Hz, 1.5 s
    // becomes sample 72000.
    for (const auto* event : events)
        if (!event->message.isMetaEvent())
            buffer.addEvent(event->message, juce::roundToInt(event->message.getTimeStamp() * sampleRate));
    return buffer;
}

} // namespace velvane
