#pragma once

// A sine from -1 to 1 in each of four lanes, read from a table that all instances share. Each sample,
// read() it at as many phase offsets as are needed, then advance() it. A stage at rest owe()s it its frames.

#include "dsp/Float4.h"
#include "dsp/Phase.h"

#include <cmath>
#include <numbers>

namespace velvane
{

template <size_t Size>
class SineLfo
{
public:
    /** The offset is in cycles, from 0 to below 1. */
    Float4 read(Float4 phaseOffset) const
    {
        const Float4 position = wrapAtLength(phase + size * phaseOffset, size);
        const Float4 fraction = position - truncate(position);
        const auto [i0, i1, i2, i3] = std::bit_cast<std::array<uint32_t, 4>>(_mm_cvttps_epi32(position.v));

        const Float4 before(table[i0], table[i1], table[i2], table[i3]);
        const Float4 after(table[i0 + 1], table[i1 + 1], table[i2 + 1], table[i3 + 1]);
        return fraction * after + (1.0f - fraction) * before;
    }

    void advance(Float4 rateHz, Float4 sampleRate)
    {
        phase = wrapAtLength(phase + rateHz * size / sampleRate, size);
    }

    /** As that many calls of the one above, to the last bit, once catchUp() has been called: for a stage at
        rest, which calls it when it works again. */
    void owe(Float4 rateHz, Float4 sampleRate, size_t frames)
    {
        owed.add(phase, rateHz * size / sampleRate, frames);
    }

    void catchUp() { owed.pay(phase); }

private:
    static constexpr float size = Size;
    using Table = std::array<float, Size + 1>; // the last entry repeats the first

    static const Table& sharedTable()
    {
        static const Table shared = []
        {
            Table sine{};
            for (size_t i = 0; i < Size; ++i)
                sine[i] =
                    static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / Size));
            return sine;
        }();
        return shared;
    }

    const Table& table = sharedTable();
    Float4 phase; // in table positions
    OwedFrames<Float4> owed{size, Wrap::atLength};
};

} // namespace velvane
