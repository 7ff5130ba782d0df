/*
 * Each mixer picks a list of weighted sums by layout code and hands it to one shared helper. The
 * whole list is worked out before the first frame is stored, so `in` and `out` may be the same
 * array.
 */
#include "dsp/LayoutMixers.h"

#include <algorithm>
#include <initializer_list>

namespace velvane
{
namespace
{

// `out` needs room for every frame listed; the constant true lets a case store and report success
// in one statement.
bool write(Float4* out, std::initializer_list<Float4> frames)
{
    std::ranges::copy(frames, out);
    return true;
}

} // namespace

bool mixStereoToLayout(const Float4* in, Float4* out, int code)
{
    const Float4 left = in[0], right = in[1];
    const Float4 centre = (left + right) * 0.5f;
    // Three quarters of its own side and a quarter of the other: left 1 and right 0 give 0.75 and
    // 0.25.
    const Float4 frontLeft = left * 0.5f + centre * 0.5f;
    const Float4 frontRight = right * 0.5f + centre * 0.5f;

    switch (code)
    {
    case 0:
        return write(out, {left * equalPowerGain, left * equalPowerGain});
    case 1:
        return write(out, {left, right});
    case 3:
        return write(out, {frontLeft, frontRight, left, right});
    case 4:
        return write(out, {frontLeft, frontRight, centre, left, right});
    case 5:
        return write(out, {frontLeft, frontRight, centre, centre, left, right});
    case 7:
        return write(out, {frontLeft, frontRight, centre, centre, left, right, left * equalPowerGain,
                           right * equalPowerGain});
    default:
        return false;
    }
}

bool mixLayoutToStereo(const Float4* in, Float4* out, int code)
{
    switch (code)
    {
    case 0:
        return write(out, {in[0] * equalPowerGain, in[0] * equalPowerGain});
    case 1:
        return write(out, {in[0], in[1]});
    case 3:
        return write(out, {(in[0] + in[2]) * 0.5f, (in[1] + in[3]) * 0.5f});
    case 4:
        return write(out, {in[0] + equalPowerSum(in[2], in[3]), in[1] + equalPowerSum(in[2], in[4])});
    case 5:
        // Frame 3 is left out, and the last pair starts at 4, not 3 as with five channels.
        return write(out, {in[0] + equalPowerSum(in[2], in[4]), in[1] + equalPowerSum(in[2], in[5])});
    case 7:
        // Nothing scales the total down: eight frames of 1 give 2.5 a side.
        return write(out, {in[0] + (in[2] + in[4] + in[6]) * 0.5f, in[1] + (in[2] + in[5] + in[7]) * 0.5f});
    default:
        return false;
    }
}

} // namespace velvane
