/*
 * Collects MIDI events on a timeline in samples, then drives a processor block by block and
 * returns its two channels. The methods that add events return the object, so calls can be
 * chained, and playing leaves the timeline unchanged, so one performance can be rendered again or
 * into another processor.
 */
#pragma once

// Plays MIDI into any juce::AudioProcessor, ours or a hosted one, and keeps what comes out.

#include "host/Song.h"
#include "support/Signal.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace velvane::test
{

struct Recording
{
    Signal left, right;
};

class Performance
{
public:
    explicit Performance(double rate = 48000.0, int block = 256) : sampleRate(rate), blockSize(block) {}

    // Seconds become samples here at once, so changing sampleRate afterwards does not move events
    // already added.
    Performance& event(double seconds, const juce::MidiMessage& message)
    {
        midi.addEvent(message, juce::roundToInt(seconds * sampleRate));
        return *this;
    }

    Performance& note(int key, int velocity, double onSeconds, double offSeconds)
    {
        event(onSeconds, juce::MidiMessage::noteOn(1, key, static_cast<juce::uint8>(velocity)));
        return event(offSeconds, juce::MidiMessage::noteOff(1, key));
    }

    Performance& pedal(double downSeconds, double upSeconds)
    {
        event(downSeconds, juce::MidiMessage::controllerEvent(1, 64, 127));
        return event(upSeconds, juce::MidiMessage::controllerEvent(1, 64, 0));
    }

    Performance& song(const Song& toPlay)
    {
        // A length of -1 takes the whole song.
        midi.addEvents(toPlay.toSamples(sampleRate), 0, -1, 0);
        return *this;
    }

    void prepare(juce::AudioProcessor& processor) const
    {
        processor.setRateAndBufferSizeDetails(sampleRate, blockSize);
        processor.prepareToPlay(sampleRate, blockSize);
    }

    /** Prepares the processor, then plays. */
    Recording render(juce::AudioProcessor& processor, double seconds) const
    {
        prepare(processor);
        return play(processor, seconds);
    }

    /** Plays into the processor as it stands. */
    Recording play(juce::AudioProcessor& processor, double seconds) const
    {
        const int length = juce::roundToInt(seconds * sampleRate);
        Recording recording{Signal(static_cast<size_t>(length)), Signal(static_cast<size_t>(length))};
        float* channels[] = {recording.left.data(), recording.right.data()};

        for (int start = 0; start < length; start += blockSize)
        {
            // The block refers to the recording's own memory, which starts as silence, so the
            // processor writes its output there directly.
            juce::AudioBuffer<float> block(channels, 2, start, std::min(blockSize, length - start));
            juce::MidiBuffer events;
            // Shifts the events to the block's own start: with blocks of 256, an event at sample
            // 300 reaches the second block at 44.
            events.addEvents(midi, start, block.getNumSamples(), -start);
            processor.processBlock(block, events);
        }
        return recording;
    }

    double sampleRate;
    int blockSize;

private:
    juce::MidiBuffer midi;
};

} // namespace velvane::test
