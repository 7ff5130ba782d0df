#pragma once

// When a stage may stop working. It rests through a block whose input is silent once all that it holds has
// died away to silence too: the state of its filters, and every frame its delay lines can still give back.
// A resting stage passes its input on untouched and moves only its phases and glides on, just as working
// would have, so that the first sound after a rest is what it would have been had it never stopped.
//
// Silence is silenceLevel, 400 dB below full scale, and a filter's state comes down to it within seconds of
// the last sound. So little cannot come back up through the stages after a rest, not even through those that
// make the most of the least difference: the drive, whose curves go in steps of 1.5e-5, puts a signal on the
// other side of a step as often as a difference is large against a step; the echo, near its top, keeps and
// swells what it is given; and the reverb adds up what all its lines hold.

#include "dsp/Float4.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace velvane
{

inline constexpr float silenceLevel = 1e-20f;

// A value that is not a number is never silent: it has to be worked through.

inline bool isSilent(float x)
{
    return std::abs(x) <= silenceLevel;
}

inline bool isSilent(Float4 x)
{
    return (abs(x) <= silenceLevel).all();
}

inline bool isSilent(std::span<const Float4> frames)
{
    return allWithin(frames, silenceLevel);
}

inline bool isSilent(std::span<const float> samples)
{
    return allWithin(samples, silenceLevel);
}

/** Of the newest values of a ring, which end just before `end` and may wrap round past its start. */
template <typename Value>
bool newestAreSilent(std::span<const Value> ring, size_t end, size_t count)
{
    count = std::min(count, ring.size());
    const size_t beforeEnd = std::min(count, end);
    return isSilent(ring.subspan(end - beforeEnd, beforeEnd)) && isSilent(ring.last(count - beforeEnd));
}

/** Whether a stage rests, block by block. */
class Rest
{
public:
    /** Call at the top of every block, once the stage has taken its settings: true if it may skip its work.
        What it holds is asked about only while it is awake, since a resting stage changes none of it. */
    template <typename HoldsNothing>
    bool mayRest(size_t length, bool inputIsSilent, HoldsNothing&& holdsNothing)
    {
        resting = allowed && inputIsSilent && (resting || holdsNothing());
        silentBefore = inputIsSilent ? silentBefore + length : 0;
        if (!resting)
            samplesWorked += length;
        return resting;
    }

    /** For what a delay line can give back: whether the input had been silent for that long before the
        present block. */
    bool heardOnlySilenceFor(size_t samples) const { return silentBefore >= samples; }

    void forbid() { allowed = false; }

    /** Of every block that was not rested through. */
    size_t samplesWorked = 0;

private:
    bool allowed = true;
    bool resting = false;
    size_t silentBefore = 0;
};

/** A stage that rests keeps its Rest to itself, and shows only this much of it. */
class RestsOnSilence
{
public:
    /** For a stage that never rests, to compare a resting one with. */
    void forbidRest() { rest.forbid(); }

    size_t samplesWorked() const { return rest.samplesWorked; }

protected:
    Rest rest;
};

} // namespace velvane
