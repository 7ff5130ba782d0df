#pragma once

// Moves a phase on by many frames at once, and lands on the very bits that moving it a frame at a time
// would have given: for a stage that rests, whose modulation has to come back where it would have been.
//
// A frame at a time, the phase is rounded to float after each increment, and the rounding adds up. But within
// one binade of the phase, every rounded increment is the same whole number of its last bits, so a run that
// neither leaves the binade nor wraps is one exact multiplication. The steps at the edges of a run are taken
// one at a time.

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

float advancePhase(float phase, float increment, float length, size_t frames, Wrap wrap);

/** Lane by lane. */
Float4 advancePhase(Float4 phase, Float4 increment, Float4 length, size_t frames, Wrap wrap);

/** The frames that a resting stage owes its phase. Moving a phase on costs about as much for one block as for
    many, so they are only counted, and paid all at once when the increment changes or the phase is wanted
    again; the phase lands on the same bits either way. */
template <typename Value>
class OwedFrames
{
public:
    OwedFrames(Value length, Wrap wrap) : length(length), wrap(wrap) {}

    void add(Value& phase, Value newIncrement, size_t frames)
    {
        if (owed > 0 && !sameBits(newIncrement, increment))
            pay(phase);
        increment = newIncrement;
        owed += frames;
    }

    void pay(Value& phase)
    {
        if (owed > 0)
            phase = advancePhase(phase, increment, length, std::exchange(owed, 0), wrap);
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
