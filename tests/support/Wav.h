#pragma once

#include "support/Signal.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace velvane::test
{

/** A WAV file as JUCE reads it. Throws when it is none, or has another number of channels. */
struct Wav
{
    Wav(const juce::File& file, unsigned numChannels)
        : Wav(std::make_unique<juce::FileInputStream>(file), numChannels)
    {
    }

    Wav(std::unique_ptr<juce::InputStream> stream, unsigned numChannels)
    {
        const std::unique_ptr<juce::AudioFormatReader> reader(
            juce::WavAudioFormat().createReaderFor(stream.release(), true));
        if (reader == nullptr || reader->numChannels != numChannels)
            throw std::runtime_error("Not a WAV file of " + std::to_string(numChannels) + " channel(s)");

        sampleRate = reader->sampleRate;
        left = right = Signal(static_cast<size_t>(reader->lengthInSamples));
        float* channels[] = {left.data(), right.data()};
        reader->read(channels, static_cast<int>(numChannels), 0, static_cast<int>(left.size()));
    }

    Signal left, right;
    double sampleRate;
};

} // namespace velvane::test
