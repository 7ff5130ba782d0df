#pragma once

// Moves a phase on by many frames at once, and lands on the very bits that moving it a frame at a time
// would have given: for a stage that rests, whose modulation has to come back where it would have been.
//
// A frame at a time, the phase is rounded to float after each increment, and the rounding adds up. But within
// one binade of the phase, every rounded increment is the same whole number of its last bits, so a run that
// neither leaves the binade nor wraps is one exact multiplication. The frames at the edges of a run, where it
// leaves its binade or wraps, are taken one at a time.

#include "dsp/Float4.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace velvane
{

/** Where a phase wraps back by its length: on reaching it, or only beyond it. */
enum class Wrap
{
    atLength,
    aboveLength,
};

/** Adds the steps that it takes to steps, where given: an exact run or a single frame each. */
float advancePhase(float phase, float increment, float length, size_t frames, Wrap wrap,
                   size_t* steps = nullptr);

/** Lane by lane. */
Float4 advancePhase(Float4 phase, Float4 increment, Float4 length, size_t frames, Wrap wrap,
                    size_t* steps = nullptr);

/** The frames that a resting stage owes its phase. Moving a phase on takes a few steps for every binade
    that it passes through, and every cycle passes through them all, so a rest paid all at once would cost
    as much as it was long. The frames are counted, and paid when the increment changes, when the phase is
    wanted again, and whenever they come to mostOwed, about a second's worth: for the rates of the
    modulations, a pay then takes at most 500 steps in a lane, however long the rest. The phase lands on
    the same bits either way. Both give the steps that they took. */
template <typename Value>
class OwedFrames
{
public:
    static constexpr size_t mostOwed = size_t{1} << 16;

    OwedFrames(Value length, Wrap wrap) : length(length), wrap(wrap) {}

    size_t add(Value& phase, Value newIncrement, size_t frames)
    {
        size_t steps = 0;
        if (owed > 0 && !sameBits(newIncrement, increment))
            steps += pay(phase);
        increment = newIncrement;
        owed += frames;
        if (owed >= mostOwed)
            steps += pay(phase);
        return steps;
    }

    size_t pay(Value& phase)
    {
        size_t steps = 0;
        if (owed > 0)
            phase = advancePhase(phase, increment, length, std::exchange(owed, 0), wrap, &steps);
        return steps;
    }

private:
    static bool sameBits(Value a, Value b)
    {
        using Bits = std::array<uint32_t, sizeof(Value) / sizeof(uint32_t)>;
        return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
    }

    Value length;
    Wrap wrap;
    Value increment{};
    size_t owed = 0;
};

} // namespace velvane
