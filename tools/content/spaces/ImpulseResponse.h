#pragma once

// A stereo impulse response on its way to a WAV file of a given size.

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

namespace velvane
{

using Response = std::vector<float>;
using StereoResponse = std::array<Response, 2>;

struct WavLayout
{
    /** As many as fit. */
    size_t numFrames() const;

    int fileBytes;
    int sampleRate;
    int bytesPerSample;
};

/** Fades the end to zero, scales the peak to just under full scale, and pads the file to its size. */
juce::MemoryBlock writeImpulseResponse(const StereoResponse& response, const WavLayout& layout);

} // namespace velvane
