#pragma once

// The fast road through the voices, which EPSynth takes: several voices at a time, side by side in the lanes
// of a vector. VoiceLanes.h has how.

#include "voice/VoiceSound.h"

#include <cstddef>
#include <memory>
#include <span>

namespace velvane
{

/** Renders voices side by side and adds them to the output, which begins at that sample of the buffer. */
class VoiceRenderer
{
public:
    /** Every voice of the synthesiser, which one render may be given all at once. */
    static constexpr size_t maxVoices = 64;

    virtual ~VoiceRenderer();

    /** Up to maxVoices, in a multiple of the lanes' width: pad them with silent ones. */
    virtual void render(std::span<VoiceSound* const> voices, std::span<float> output, size_t startSample,
                        float toneLevel) = 0;
};

/** Four at a time. */
std::unique_ptr<VoiceRenderer> makeFourLanes();

/** Eight at a time, for a processor that has AVX2 alone. */
std::unique_ptr<VoiceRenderer> makeEightLanes();

} // namespace velvane
