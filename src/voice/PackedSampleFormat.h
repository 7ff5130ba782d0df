#pragma once

// A sample as it lies in an instrument file: this head, then a stream of bits, least significant first
// within a byte, in which a field stands most significant bit first.
//
// Each block of frames opens with one width per channel. Each value is then a magnitude of that many bits
// and a sign bit, so that a quiet block takes few bits.

#include <array>
#include <cstdint>

namespace velvane
{

struct PackedSampleHead
{
    static constexpr int maxChannels = 2;
    static constexpr int widthBits = 5;

    std::array<uint8_t, 8> unused{};
    uint32_t frameCount = 0;
    uint16_t blockLength = 0;
    uint8_t channelCount = 0;
    uint8_t bitDepth = 0;

    bool isPlayable() const
    {
        return frameCount > 0 && blockLength > 0 && channelCount >= 1 && channelCount <= maxChannels &&
               bitDepth >= 2 && bitDepth <= 32;
    }

    /** The magnitude that stands for 1. */
    uint32_t fullScale() const { return (uint32_t{1} << (bitDepth - 1)) - 1; }
};

static_assert(sizeof(PackedSampleHead) == 16);

} // namespace velvane
