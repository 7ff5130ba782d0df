#pragma once

// A circular buffer of frames with a fractional delay of its own in each lane. For every frame call
// setDelay() if the delay moves, then read(), then write(). Keep the delay below size() - 1.

#include "dsp/Float4.h"
#include "dsp/Silence.h"

#include <algorithm>
#include <vector>

namespace velvane
{

class SimdDelayLine
{
public:
    /** Allocates when the size changes, and always clears. */
    void setSize(unsigned frames)
    {
        buffer.resize(frames);
        sizeAsFloat = static_cast<float>(frames);
        delay = min(delay, sizeAsFloat - 1.0f);
        clear();
    }

    void clear()
    {
        std::ranges::fill(buffer, Float4());
        writePosition = 0;
        if (!buffer.empty())
            setDelay(delay);
    }

    void setDelay(Float4 frames)
    {
        delay = max(frames, 0.0f);
        const Float4 whole = truncate(delay);
        readPosition = wrapBelow(static_cast<float>(writePosition) - whole, sizeAsFloat);
        tap = gather(buffer.data(), wrapBelow(readPosition - 1.0f, sizeAsFloat));
        fraction = delay - whole;
        oneMinusFraction = 1.0f - fraction;
    }

    /** Comes before the write, so a delay of 0 gives the oldest frame, not the input. */
    Float4 read()
    {
        const Float4 newer = gather(buffer.data(), readPosition);
        const Float4 output = tap * fraction + newer * oneMinusFraction;
        tap = newer;
        return output;
    }

    /** A further tap, which leaves the line's own delay alone: for a delay that moves at every frame, the
        same as setDelay() and read() at less cost. */
    Float4 readAt(Float4 frames) const
    {
        const Float4 delay = max(frames, 0.0f);
        const Float4 whole = truncate(delay);
        return readBetween(whole, delay - whole);
    }

    /** The same, for a caller that has the two parts apart: added up, they would lose the fraction's last
     * bits. */
    Float4 readBetween(Float4 wholeFrames, Float4 part) const
    {
        const Float4 newer = wrapBelow(static_cast<float>(writePosition) - wholeFrames, sizeAsFloat);
        const Float4 older = wrapBelow(newer - 1.0f, sizeAsFloat);
        return gather(buffer.data(), older) * part + gather(buffer.data(), newer) * (1.0f - part);
    }

    /** Also moves on to the next frame. */
    void write(Float4 frame)
    {
        buffer[static_cast<size_t>(writePosition)] = frame;
        readPosition = wrapAtLength(readPosition + 1.0f, sizeAsFloat);
        if (++writePosition == size())
            writePosition = 0;
    }

    /** Of the frames written last. */
    bool newestAreSilent(size_t frames) const
    {
        return velvane::newestAreSilent(std::span(buffer), static_cast<size_t>(writePosition), frames);
    }

    int size() const { return static_cast<int>(buffer.size()); }
    Float4 getDelay() const { return delay; }

private:
    std::vector<Float4> buffer;
    Float4 sizeAsFloat;
    int writePosition = 0;
    Float4 readPosition;
    Float4 tap; // the frame one older than readPosition
    Float4 delay;
    Float4 fraction, oneMinusFraction;
};

} // namespace velvane
