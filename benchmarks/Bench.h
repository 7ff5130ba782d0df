#pragma once

// What every benchmark shares: 48 kHz, blocks of 128, and the cost given as a share of one core.

#include <benchmark/benchmark.h>
#include <juce_audio_basics/juce_audio_basics.h>

namespace velvane::bench
{

inline constexpr double sampleRate = 48000.0;
inline constexpr int blockSize = 128;

/** For a benchmark whose iteration is one block. */
inline void reportLoad(benchmark::State& state)
{
    constexpr double blockSeconds = blockSize / sampleRate;
    state.counters["core%"] = {blockSeconds / 100.0,
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

/** Keeps a number of voices sounding, by striking the chord again before its bell has died away. */
class HeldChord
{
public:
    explicit HeldChord(int64_t numNotes)
    {
        for (int i = 0; i < numNotes; ++i)
            chord.addEvent(juce::MidiMessage::noteOn(1, 28 + static_cast<int>(i * 64 / numNotes), 0.8f), 0);
    }

    bool isDue() const { return block % blocksBetweenStrikes == 0; }
    juce::MidiBuffer& nextBlock() { return block++ % blocksBetweenStrikes == 0 ? chord : nothing; }

private:
    static constexpr int blocksBetweenStrikes = 375;

    juce::MidiBuffer chord, nothing;
    int block = 0;
};

} // namespace velvane::bench
