/*
 * Loads a recording's first channel into memory as floats, checking the rate before it reads any
 * samples.
 */
#pragma once

#include "support/Signal.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace velvane::test
{

/** Throws unless the file is a WAV file at that rate. */
inline Signal readFirstChannel(const juce::File& file, double sampleRate)
{
    // The reader owns the stream. The true has the stream deleted as well when no reader can be
    // made, so a bad file leaks nothing.
    const std::unique_ptr<juce::AudioFormatReader> reader(
        juce::WavAudioFormat().createReaderFor(new juce::FileInputStream(file), true));
    if (reader == nullptr || reader->sampleRate != sampleRate)
        throw std::runtime_error("Not the recording that was expected: " +
                                 file.getFullPathName().toStdString());

    Signal samples(static_cast<size_t>(reader->lengthInSamples));
    float* channels[] = {samples.data()};
    reader->read(channels, 1, 0, static_cast<int>(samples.size()));
    return samples;
}

} // namespace velvane::test
