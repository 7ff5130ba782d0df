#pragma once

// The shape of the room behind a reverb character: its reflections and the delays of its tail, in frames.

#include "dsp/Float4.h"

#include <vector>

namespace velvane
{

/** Each part of the reverb fills the columns that it has a use for. */
struct ReverbTypeTable
{
    std::vector<Float4> delays, gains, coefficients, tilts;
    Float4 weight = 1.0f;
};

struct ReverbTypeSet
{
    static ReverbTypeSet build(int type, float sampleRate);

    ReverbTypeTable early;    // for both sides; the tilts are the left's, in dB at full spread
    ReverbTypeTable diffuser; // one entry
    ReverbTypeTable combs;    // left, right, left, right
    ReverbTypeTable modComb;  // one entry, for both sides
};

} // namespace velvane
