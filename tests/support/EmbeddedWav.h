#pragma once

#include "resources/EmbeddedResources.h"
#include "support/Signal.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace velvane::test
{

/** A compiled-in stereo WAV file, as JUCE reads it. */
struct EmbeddedWav
{
    explicit EmbeddedWav(const char* name)
    {
        const auto bytes = findEmbeddedResource(name);
        const std::unique_ptr<juce::AudioFormatReader> reader(juce::WavAudioFormat().createReaderFor(
            new juce::MemoryInputStream(bytes.data(), bytes.size(), false), true));
        if (reader == nullptr || reader->numChannels != 2)
            throw std::runtime_error(std::string(name) + " is not a stereo WAV file");

        sampleRate = reader->sampleRate;
        left = right = Signal(static_cast<size_t>(reader->lengthInSamples));
        float* channels[] = {left.data(), right.data()};
        reader->read(channels, 2, 0, static_cast<int>(left.size()));
    }

    Signal left, right;
    double sampleRate;
};

} // namespace velvane::test
