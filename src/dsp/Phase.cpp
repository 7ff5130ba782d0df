#include "dsp/Phase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velvane
{
namespace
{

/** What a frame does to the phase. */
void stepOnce(float& phase, float increment, float length, Wrap wrap)
{
    phase += increment;
    if (wrap == Wrap::atLength ? phase >= length : phase > length)
        phase -= length;
}

double powerOfTwo(int exponent)
{
    return std::bit_cast<double>(static_cast<uint64_t>(exponent + 1023) << 52);
}

/** Frames in which each rounded increment is the same, and that increment. */
struct Run
{
    size_t frames = 0;
    double increment = 0.0;
};

Run exactRunFrom(float phase, float increment, float length, size_t frames)
{
    if (!(phase >= std::numeric_limits<float>::min() && phase < length && length < INFINITY &&
          increment > 0.0f))
        return {};

    // The binade of the phase, and its last bit.
    const int biasedExponent = static_cast<int>(std::bit_cast<uint32_t>(phase) >> 23);
    const double top = powerOfTwo(biasedExponent - 126);
    const double lastBit = powerOfTwo(biasedExponent - 150);

    const double room = top - static_cast<double>(phase) - static_cast<double>(increment);
    if (room <= 0.0)
        return {};

    // Each sum is rounded to the nearest last bit. A tie goes to the even one, so once the last bit of the
    // phase is 0 it stays 0, and each step is the even one of the two whole numbers of bits about the
    // increment; from a phase whose last bit is 1, a single frame comes first.
    const double bits = static_cast<double>(increment) / lastBit;
    const auto wholeBits = static_cast<double>(static_cast<int64_t>(bits));
    double stepBits = bits - wholeBits < 0.5 ? wholeBits : wholeBits + 1.0;
    if (bits - wholeBits == 0.5)
    {
        if ((std::bit_cast<uint32_t>(phase) & 1) != 0)
            return {};
        stepBits = std::fmod(wholeBits, 2.0) == 0.0 ? wholeBits : wholeBits + 1.0;
    }
    const double step = stepBits * lastBit;
    if (step == 0.0)
        return {frames, 0.0};

    // No sum may reach the top of the binade, nor any result the length. The quotients are rounded, and a
    // frame to spare covers that.
    const double belowTop = room / step;
    const double belowLength = (static_cast<double>(length) - static_cast<double>(phase)) / step - 1.0;
    const double most = std::min({belowTop, belowLength, static_cast<double>(frames)});
    return most >= 1.0 ? Run{static_cast<size_t>(most), step} : Run{};
}

} // namespace

float advancePhase(float phase, float increment, float length, size_t frames, Wrap wrap, size_t* steps)
{
    size_t counted = 0;
    for (; frames > 0; ++counted)
    {
        if (const Run run = exactRunFrom(phase, increment, length, frames); run.frames > 0)
        {
            phase = static_cast<float>(static_cast<double>(phase) +
                                       static_cast<double>(run.frames) * run.increment);
            frames -= run.frames;
        }
        else
        {
            stepOnce(phase, increment, length, wrap);
            --frames;
        }
    }
    if (steps != nullptr)
        *steps += counted;
    return phase;
}

Float4 advancePhase(Float4 phase, Float4 increment, Float4 length, size_t frames, Wrap wrap, size_t* steps)
{
    const auto bitsOf = [](Float4 lanes) { return std::bit_cast<std::array<uint32_t, 4>>(lanes.v); };
    const auto phases = bitsOf(phase), increments = bitsOf(increment), lengths = bitsOf(length);

    std::array<float, 4> moved{};
    for (size_t lane = 0; lane < moved.size(); ++lane)
    {
        // Lanes often run alike, and then one of them will do.
        size_t twin = 0;
        while (twin < lane && (phases[twin] != phases[lane] || increments[twin] != increments[lane] ||
                               lengths[twin] != lengths[lane]))
            ++twin;
        moved[lane] = twin < lane
                          ? moved[twin]
                          : advancePhase(phase[static_cast<int>(lane)], increment[static_cast<int>(lane)],
                                         length[static_cast<int>(lane)], frames, wrap, steps);
    }
    return {moved[0], moved[1], moved[2], moved[3]};
}

} // namespace velvane
