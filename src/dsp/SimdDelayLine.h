#pragma once

// A circular buffer of frames with a fractional delay of its own in each lane. For every frame call
// setDelay() if the delay moves, then read(), then write(). Keep the delay below size() - 1.
//
// Clearing leaves the buffer as it is and only counts the frames written since: until one is written over,
// a frame from before reads as silence. So the audio thread can clear a line of any length without
// touching it.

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
        writePosition = 0;
        clear();
    }

    void clear()
    {
        numWritten = 0;
        if (!buffer.empty())
            setDelay(delay);
    }

    void setDelay(Float4 frames)
    {
        delay = max(frames, 0.0f);
        const Float4 whole = truncate(delay);
        readPosition = wrapBelow(static_cast<float>(writePosition) - whole, sizeAsFloat);
        tap = frameAt(wrapBelow(readPosition - 1.0f, sizeAsFloat));
        fraction = delay - whole;
        oneMinusFraction = 1.0f - fraction;
    }

    /** Comes before the write, so a delay of 0 gives the oldest frame, not the input. */
    Float4 read()
    {
        const Float4 newer = frameAt(readPosition);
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
        return frameAt(older) * part + frameAt(newer) * (1.0f - part);
    }

    /** Also moves on to the next frame. */
    void write(Float4 frame)
    {
        buffer[static_cast<size_t>(writePosition)] = frame;
        readPosition = wrapAtLength(readPosition + 1.0f, sizeAsFloat);
        if (++writePosition == size())
            writePosition = 0;
        if (numWritten < size())
            ++numWritten;
    }

    /** Of the frames written last. */
    bool newestAreSilent(size_t frames) const
    {
        return velvane::newestAreSilent(std::span(buffer), static_cast<size_t>(writePosition),
                                        std::min(frames, static_cast<size_t>(numWritten)));
    }

    int size() const { return static_cast<int>(buffer.size()); }
    Float4 getDelay() const { return delay; }

private:
    /** Lane by lane, silence where the frame was not written since the line was cleared. */
    Float4 frameAt(Float4 positions) const
    {
        const Float4 frame = gather(buffer.data(), positions);
        if (numWritten == size())
            return frame;

        // How many frames were written after it: 0 for the newest.
        const Float4 newerFrames = wrapBelow(static_cast<float>(writePosition - 1) - positions, sizeAsFloat);
        return where(newerFrames < static_cast<float>(numWritten), frame);
    }

    std::vector<Float4> buffer;
    Float4 sizeAsFloat;
    int writePosition = 0;
    int numWritten = 0; // since the line was cleared, up to its size
    Float4 readPosition;
    Float4 tap; // the frame one older than readPosition
    Float4 delay;
    Float4 fraction, oneMinusFraction;
};

} // namespace velvane
