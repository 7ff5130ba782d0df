#pragma once

#include "host/HostedPlugin.h"

namespace velvane
{

/** Plays the whole song as fast as it will go, in stereo. */
juce::AudioBuffer<float> renderSong(HostedPlugin& plugin, const Song& song, double sampleRate, int blockSize);

/** As 32-bit floats, so that nothing is clipped or rounded. */
bool writeWav(const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate);

bool writeFile(const juce::File& file, const juce::MemoryBlock& bytes);

} // namespace velvane
