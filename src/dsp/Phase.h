#pragma once

// Moves a phase on by many frames at once, and lands on the very bits that moving it a frame at a time
// would have given: for a stage that rests, whose modulation has to come back where it would have been.
//
// A frame at a time, the phase is rounded to float after each increment, and the rounding adds up. But within
// one binade of the phase, every rounded increment is the same whole number of its last bits, so a run that
// neither leaves the binade nor wraps is one exact multiplication. The steps at the edges of a run are taken
// one at a time.

#include "dsp/Float4.h"

#include <cstddef>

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

} // namespace velvane
