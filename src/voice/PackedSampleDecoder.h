#pragma once

// One reading position in a packed sample. A small value: copy it to come back to the same frame.

#include "voice/Bytes.h"
#include "voice/PackedSampleFormat.h"

#include <algorithm>
#include <cstring>

namespace velvane
{

/** A mono sample fills both. */
using StereoFrame = std::array<float, PackedSampleHead::maxChannels>;

class PackedSampleDecoder
{
public:
    PackedSampleDecoder() = default;

    /** Starts at the first frame. The head must be playable, and the bytes must outlive every copy. */
    PackedSampleDecoder(const PackedSampleHead& sampleHead, ByteView bitStream)
        : head(sampleHead), stream(bitStream), fullScale(static_cast<float>(head.fullScale()))
    {
    }

    /** After the last frame comes the first again. */
    StereoFrame decodeFrame()
    {
        if (framesLeftInBlock == 0)
            beginBlock();

        const float left = readValue(widths[0]);
        const StereoFrame frame{left, head.channelCount > 1 ? readValue(widths[1]) : left};

        --framesLeftInBlock;
        if (++frameIndex == head.frameCount)
            rewind();
        return frame;
    }

    /** Takes a step for each block that the stream really holds, however many frames the head claims. */
    void seek(uint32_t frame)
    {
        rewind();
        frame = std::min(frame, head.frameCount - 1);

        while (frameIndex < frame && bitPosition / 8 < stream.size())
        {
            beginBlock();
            const uint32_t skipped = std::min(framesLeftInBlock, frame - frameIndex);
            for (size_t channel = 0; channel < head.channelCount; ++channel)
                bitPosition += uint64_t{skipped} * (widths[channel] + 1);
            framesLeftInBlock -= skipped;
            frameIndex += skipped;
        }
        frameIndex = frame;
    }

private:
    void rewind()
    {
        frameIndex = framesLeftInBlock = 0;
        bitPosition = 0;
    }

    void beginBlock()
    {
        for (size_t channel = 0; channel < head.channelCount; ++channel)
            widths[channel] = readField(PackedSampleHead::widthBits);
        framesLeftInBlock = head.blockLength;
    }

    float readValue(uint32_t width)
    {
        const uint32_t field = readField(width + 1);
        const auto magnitude = static_cast<int32_t>(field >> 1);
        const auto sign = 1 - 2 * static_cast<int32_t>(field & 1); // no branch: noise cannot be predicted
        return static_cast<float>(sign * magnitude) / fullScale;
    }

    /** Of 1 to 32 bits. Those past the end read as 0. */
    uint32_t readField(uint32_t numBits)
    {
        const uint64_t start = bitPosition / 8;
        uint64_t window = 0;
        if (start + sizeof window <= stream.size())
            std::memcpy(&window, &stream[start], sizeof window);
        else if (start < stream.size())
            std::memcpy(&window, &stream[start], stream.size() - start);

        const uint32_t field = reversed(static_cast<uint32_t>(window >> bitPosition % 8)) >> (32 - numBits);
        bitPosition += numBits;
        return field;
    }

    static uint32_t reversed(uint32_t bits)
    {
        bits = (bits >> 1 & 0x55555555) | (bits & 0x55555555) << 1;
        bits = (bits >> 2 & 0x33333333) | (bits & 0x33333333) << 2;
        bits = (bits >> 4 & 0x0f0f0f0f) | (bits & 0x0f0f0f0f) << 4;
        return bits >> 24 | (bits >> 8 & 0xff00) | (bits & 0xff00) << 8 | bits << 24;
    }

    PackedSampleHead head;
    ByteView stream;
    float fullScale = 1.0f;

    uint64_t bitPosition = 0;
    uint32_t frameIndex = 0;
    uint32_t framesLeftInBlock = 0;
    std::array<uint32_t, PackedSampleHead::maxChannels> widths{};
};

} // namespace velvane
