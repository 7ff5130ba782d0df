#pragma once

// Two frames of the modulation stages in one Float4. A frame holds its two channels in lanes 0 and 1, and
// what a stage works out for its lanes 2 and 3 is what it works out for lane 0. A wave or a filter design
// is then worked out for two frames at once, the first in lanes 0 and 1 and the second in lanes 2 and 3,
// and each frame is given back as it would have been worked out alone, to the last bit.

#include "dsp/Float4.h"

namespace velvane::framePair
{

inline Float4 join(Float4 first, Float4 second)
{
    return shuffle<0, 1, 0, 1>(first, second);
}

inline Float4 join(float first, float second)
{
    return {first, first, second, second};
}

inline Float4 first(Float4 pair)
{
    return shuffle<0, 1, 0, 0>(pair, pair);
}

inline Float4 second(Float4 pair)
{
    return shuffle<2, 3, 2, 2>(pair, pair);
}

} // namespace velvane::framePair
