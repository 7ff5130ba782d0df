/*
 * Finds an embedded resource by name and hands its bytes to Wav through a memory stream that reads
 * them in place, without copying.
 */
#pragma once

#include "resources/EmbeddedResources.h"
#include "support/Wav.h"

namespace velvane::test
{

/** A compiled-in stereo WAV file. */
struct EmbeddedWav : Wav
{
    explicit EmbeddedWav(const char* name) : EmbeddedWav(findEmbeddedResource(name)) {}

private:
    explicit EmbeddedWav(ResourceBytes bytes)
        : Wav(std::make_unique<juce::MemoryInputStream>(bytes.data(), bytes.size(), false), 2)
    {
    }
};

} // namespace velvane::test
