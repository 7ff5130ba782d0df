#pragma once

#include "dsp/Float4.h"
#include "dsp/Silence.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace velvane
{

// Only a damaged piano or sample comes near this. It keeps the arithmetic of every stage finite.
inline constexpr float busLimit = 1000.0f;

/** Sets what is not finite to 0 and holds the rest within +-limit. True when nothing had to change. */
inline bool confine(std::span<float> samples, float limit)
{
    if (allWithin(samples, limit))
        return true;

    for (float& x : samples)
        x = std::isfinite(x) ? std::clamp(x, -limit, limit) : 0.0f;
    return false;
}

/** Confines the samples, and tells whether they are silent then. Silence is within every limit, so it is
    looked for first, and most blocks are looked through once. */
inline bool confinedIsSilent(std::span<float> samples, float limit)
{
    return isSilent(samples) || (!confine(samples, limit) && isSilent(samples));
}

} // namespace velvane
