#pragma once

// One reading position in a packed sample. A small value: copy it to come back to the same frame.

#include "files/Bytes.h"
#include "voice/PackedSampleFormat.h"

#include <algorithm>
#include <cstring>
#include <span>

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
        StereoFrame frame;
        decodeFrames({&frame, 1});
        return frame;
    }

    /** As many as there are, one after the other. */
    void decodeFrames(std::span<StereoFrame> frames)
    {
        // A copy, which the compiler can keep in registers from one frame to the next.
        PackedSampleDecoder decoder = *this;
        for (auto frame = frames.begin(); frame != frames.end();)
        {
            if (decoder.framesLeftInBlock == 0)
                decoder.beginBlock();

            const auto inBlock = std::min<ptrdiff_t>(decoder.framesLeftInBlock, frames.end() - frame);
            decoder.framesLeftInBlock -= static_cast<uint32_t>(inBlock);
            const auto blockEnd = frame + inBlock;
            if (decoder.isStereo())
                for (; frame != blockEnd; ++frame)
                    *frame = {decoder.readValue(decoder.leftWidth), decoder.readValue(decoder.rightWidth)};
            else
                for (; frame != blockEnd; ++frame)
                    frame->fill(decoder.readValue(decoder.leftWidth));
        }
        *this = decoder;
    }

    /** Goes on from where it stands to a frame ahead, or from the first frame to one behind. Takes a step for
        each block that it enters and that the stream really holds, however many frames the head claims, and
        gives the number of steps. */
    uint64_t seek(uint32_t frame)
    {
        frame = std::min(frame, head.frameCount - 1);
        if (frame < frameIndex())
            rewind();

        uint64_t steps = 0;
        while (frameIndex() < frame && bitPosition() / 8 < stream.size())
        {
            if (framesLeftInBlock == 0)
            {
                beginBlock();
                ++steps;
            }
            const uint32_t skipped = std::min(framesLeftInBlock, frame - frameIndex());
            const uint32_t frameBits = leftWidth + 1 + (isStereo() ? rightWidth + 1 : 0);
            moveTo(bitPosition() + uint64_t{skipped} * frameBits);
            framesLeftInBlock -= skipped;
        }
        nextFrame = frame + framesLeftInBlock;
        return steps;
    }

private:
    bool isStereo() const { return head.channelCount > 1; }

    uint32_t frameIndex() const { return nextFrame - framesLeftInBlock; }

    void rewind()
    {
        moveTo(0);
        nextFrame = framesLeftInBlock = 0;
    }

    /** Reads the widths, and takes the stream from the top again after the last frame. */
    void beginBlock()
    {
        if (nextFrame == head.frameCount)
            rewind();

        leftWidth = readField(PackedSampleHead::widthBits);
        if (isStereo())
            rightWidth = readField(PackedSampleHead::widthBits);
        framesLeftInBlock = std::min(uint32_t{head.blockLength}, head.frameCount - nextFrame);
        nextFrame += framesLeftInBlock;
    }

    float readValue(uint32_t width)
    {
        const uint32_t field = readField(width + 1);
        const auto magnitude = static_cast<int32_t>(field >> 1);
        const auto negative = static_cast<int32_t>(field & 1); // no branch: noise cannot be predicted
        return static_cast<float>((magnitude ^ -negative) + negative) / fullScale;
    }

    /** Of 1 to 32 bits. Those past the end read as 0. */
    uint32_t readField(uint32_t numBits)
    {
        if (numHeld < numBits)
            refill();

        const auto field = static_cast<uint32_t>(held >> (64 - numBits));
        held <<= numBits;
        numHeld -= numBits;
        return field;
    }

    // The bits are turned round 32 at a time, not once for every field, so that the next stands highest.
    void refill()
    {
        uint32_t word = 0;
        if (nextByte + sizeof word <= stream.size())
            std::memcpy(&word, &stream[nextByte], sizeof word);
        else if (nextByte < stream.size())
            std::memcpy(&word, &stream[nextByte], stream.size() - nextByte);

        nextByte += sizeof word;
        held |= uint64_t{reversed(word)} << (32 - numHeld);
        numHeld += 32;
    }

    uint64_t bitPosition() const { return nextByte * 8 - numHeld; }

    void moveTo(uint64_t position)
    {
        nextByte = position / 8;
        held = 0;
        numHeld = 0;
        if (position % 8 != 0)
            readField(static_cast<uint32_t>(position % 8));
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

    uint64_t held = 0;      // the bits to come, the next one highest
    uint32_t numHeld = 0;   // of them
    uint64_t nextByte = 0;  // of the stream, where the next refill reads
    uint32_t nextFrame = 0; // after the present block
    uint32_t framesLeftInBlock = 0;
    uint32_t leftWidth = 0, rightWidth = 0; // of the present block's magnitudes
};

} // namespace velvane
