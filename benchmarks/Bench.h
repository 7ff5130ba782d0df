#pragma once

// What every benchmark shares: the factory data, 48 kHz, blocks of 128, and costs as a share of one core.

#include <benchmark/benchmark.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <ctime>

namespace velvane::bench
{

inline constexpr double sampleRate = 48000.0;
inline constexpr int blockSize = 128;

/** Of the whole process. */
inline double cpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/** Of the calling thread alone. */
inline double threadCpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/** Runs a benchmark whose iteration is one block of audio. */
template <typename Block>
void runBlocks(benchmark::State& state, Block&& block)
{
    const juce::ScopedNoDenormals noDenormals;
    const double start = cpuSeconds();
    for (auto _ : state)
        block();

    const double audioSeconds = static_cast<double>(state.iterations()) * blockSize / sampleRate;
    state.counters["core%"] = 100.0 * (cpuSeconds() - start) / audioSeconds;
}

/** Keeps a number of voices at work, by striking a chord again every second. */
class HeldChord
{
public:
    explicit HeldChord(int64_t numNotes)
    {
        for (int i = 0; i < numNotes; ++i)
            chord.addEvent(juce::MidiMessage::noteOn(1, 28 + static_cast<int>(i * 64 / numNotes), 0.8f), 0);
    }

    juce::MidiBuffer& nextBlock() { return block++ % blocksBetweenStrikes == 0 ? chord : nothing; }

private:
    static constexpr int blocksBetweenStrikes = 375;

    juce::MidiBuffer chord, nothing;
    int block = 0;
};

} // namespace velvane::bench
