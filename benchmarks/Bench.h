#pragma once

// What every benchmark shares: the factory data, 48 kHz, blocks of 128, and costs as a share of one core.

#include <benchmark/benchmark.h>
#include <juce_audio_basics/juce_audio_basics.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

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

/** Keeps a number of voices at work, by striking a chord again every second, or as often as asked. The keys
    stay down, so from the second strike on, a chord of 64 notes takes every voice from a note that sounds. */
class HeldChord
{
public:
    static constexpr int blocksPerSecond = 375;

    explicit HeldChord(int64_t numNotes, int blocksBetween = blocksPerSecond)
        : blocksBetweenStrikes(blocksBetween)
    {
        for (int i = 0; i < numNotes; ++i)
            chord.addEvent(juce::MidiMessage::noteOn(1, 28 + static_cast<int>(i * 64 / numNotes), 0.8f), 0);
    }

    /** Whether the next block strikes the chord. */
    bool strikesNext() const { return block % blocksBetweenStrikes == 0; }

    juce::MidiBuffer& nextBlock() { return block++ % blocksBetweenStrikes == 0 ? chord : nothing; }

private:
    int blocksBetweenStrikes;
    juce::MidiBuffer chord, nothing;
    int block = 0;
};

inline double medianOf(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

template <typename Work>
double secondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/** Measures stretches of work in seconds, or in instructions where scripts/bench runs the program under
    callgrind. Callgrind counts only while the work runs, and each stretch is dumped to a file of its own,
    which is read back and removed. */
class WorkMeter
{
public:
    bool countsInstructions() const { return RUNNING_ON_VALGRIND != 0 && dumpFile != nullptr; }

    const char* unit() const { return countsInstructions() ? "in instructions" : "in time"; }

    template <typename Work>
    double measure(Work&& work)
    {
        if (!countsInstructions())
            return secondsOf(work);

        CALLGRIND_TOGGLE_COLLECT;
        work();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS;
        return readDump();
    }

private:
    double readDump() const
    {
        // Callgrind numbers the dumps of the whole process from 1.
        static int numDumps = 0;
        const std::filesystem::path path = std::string(dumpFile) + "." + std::to_string(++numDumps);

        double instructions = 0.0;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);)
            if (line.starts_with("totals:"))
                instructions = std::stod(line.substr(line.find(':') + 1));
        std::filesystem::remove(path);
        return instructions;
    }

    const char* dumpFile = std::getenv("VELVANE_CALLGRIND_OUT");
};

/** The costs of many blocks, and which of them were marked, such as those that strike a chord. */
class BlockCosts
{
public:
    void add(double cost, bool marked)
    {
        all.push_back(cost);
        if (marked)
            markedOnes.push_back(cost);
    }

    double median() const { return medianOf(all); }
    double markedMedian() const { return medianOf(markedOnes); }
    double dearest() const { return std::ranges::max(all); }

    /** The cost that this share of the blocks does not exceed, such as 0.99. */
    double percentile(double share) const
    {
        auto sorted = all;
        std::ranges::sort(sorted);
        return sorted[static_cast<size_t>(share * static_cast<double>(sorted.size() - 1))];
    }

private:
    std::vector<double> all, markedOnes;
};

} // namespace velvane::bench
