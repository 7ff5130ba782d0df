#pragma once

// Packs samples, and gathers them into an instrument file.

#include <juce_core/juce_core.h>

#include <span>
#include <vector>

namespace velvane
{

struct SamplePacking
{
    int channelCount = 1;
    int bitDepth = 16;
    int blockLength = 64; // frames
};

/** Takes interleaved channels, and clips them to -1..1. */
juce::MemoryBlock writePackedSample(std::span<const float> samples, const SamplePacking& packing = {});

struct SampleDescription
{
    juce::String name;
    juce::MemoryBlock packed;
    int sampleRate = 48000;
    juce::String fundamental{}; // "M60" for a key, "F261.6" for a frequency, empty to play untransposed
    bool loop = false;
    int loopStart = 0;
    int loopEnd = -1; // the last frame
};

struct ZoneDescription
{
    int noteStart = 0, noteEnd = 127;
    std::vector<SampleDescription> samples; // softest first
};

/** The whole archive: "instrument.json" and every sample under its name. */
juce::MemoryBlock writeInstrument(const std::vector<ZoneDescription>& zones);

} // namespace velvane
