#pragma once

// Four floats in one SSE2 register. The effects keep one output channel in each lane, the synthesiser
// one voice. A float converts to the same value in every lane, so `a * 0.5f + 1.0f` reads as it would
// for scalars. Comparisons give a Mask4, and `select` takes the place of a branch. Int4 is for work on
// the bits of the floats. Float8.h has the same for eight lanes, and code written for either takes both.

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <type_traits>

namespace velvane
{

struct Mask4
{
    __m128 bits;

    static Mask4 everyLane() { return {_mm_castsi128_ps(_mm_set1_epi32(-1))}; }

    bool any() const { return _mm_movemask_ps(bits) != 0; }
    bool all() const { return _mm_movemask_ps(bits) == 0xf; }

    friend Mask4 operator&(Mask4 a, Mask4 b) { return {_mm_and_ps(a.bits, b.bits)}; }
    friend Mask4 operator|(Mask4 a, Mask4 b) { return {_mm_or_ps(a.bits, b.bits)}; }
};

/** Four 32-bit integers. The shifts take the same count in every lane, and fill with zeros. */
struct Int4
{
    __m128i v;

    Int4(int32_t everyLane) : v(_mm_set1_epi32(everyLane)) {}
    Int4(__m128i value) : v(value) {}

    friend Int4 operator+(Int4 a, Int4 b) { return _mm_add_epi32(a.v, b.v); }
    friend Int4 operator-(Int4 a, Int4 b) { return _mm_sub_epi32(a.v, b.v); }
    friend Int4 operator&(Int4 a, Int4 b) { return _mm_and_si128(a.v, b.v); }
    friend Int4 operator|(Int4 a, Int4 b) { return _mm_or_si128(a.v, b.v); }
    friend Int4 operator^(Int4 a, Int4 b) { return _mm_xor_si128(a.v, b.v); }
    friend Int4 operator<<(Int4 a, int bits) { return _mm_slli_epi32(a.v, bits); }
    friend Int4 operator>>(Int4 a, int bits) { return _mm_srli_epi32(a.v, bits); }
};

/** -3 dB for the mixes between channel layouts: 0.707 itself, a little below 1/sqrt(2). */
inline constexpr float equalPowerGain = 0.707f;

struct alignas(16) Float4
{
    static constexpr int numLanes = 4;

    __m128 v;

    Float4() : v(_mm_setzero_ps()) {}
    Float4(float everyLane) : v(_mm_set1_ps(everyLane)) {}
    Float4(float lane0, float lane1, float lane2, float lane3) : v(_mm_setr_ps(lane0, lane1, lane2, lane3)) {}
    Float4(__m128 value) : v(value) {}

    static Float4 zero() { return {}; }
    static Float4 one() { return 1.0f; }
    static Float4 splat(float value) { return value; }
    static Float4 load(const float* four) { return _mm_loadu_ps(four); }

    void store(float* four) const { _mm_storeu_ps(four, v); }
    std::array<float, 4> lanes() const { return std::bit_cast<std::array<float, 4>>(v); }
    float operator[](int lane) const { return lanes()[static_cast<size_t>(lane)]; }

    friend Float4 operator+(Float4 a, Float4 b) { return _mm_add_ps(a.v, b.v); }
    friend Float4 operator-(Float4 a, Float4 b) { return _mm_sub_ps(a.v, b.v); }
    friend Float4 operator*(Float4 a, Float4 b) { return _mm_mul_ps(a.v, b.v); }
    friend Float4 operator/(Float4 a, Float4 b) { return _mm_div_ps(a.v, b.v); }
    friend Float4 operator-(Float4 a) { return zero() - a; }

    Float4& operator+=(Float4 other) { return *this = *this + other; }
    Float4& operator-=(Float4 other) { return *this = *this - other; }
    Float4& operator*=(Float4 other) { return *this = *this * other; }

    friend Mask4 operator<(Float4 a, Float4 b) { return {_mm_cmplt_ps(a.v, b.v)}; }
    friend Mask4 operator<=(Float4 a, Float4 b) { return {_mm_cmple_ps(a.v, b.v)}; }
    friend Mask4 operator>(Float4 a, Float4 b) { return b < a; }
    friend Mask4 operator>=(Float4 a, Float4 b) { return b <= a; }
};

inline Mask4 equal(Float4 a, Float4 b)
{
    return {_mm_cmpeq_ps(a.v, b.v)};
}

inline Float4 select(Mask4 condition, Float4 whereTrue, Float4 whereFalse)
{
    return _mm_or_ps(_mm_and_ps(condition.bits, whereTrue.v), _mm_andnot_ps(condition.bits, whereFalse.v));
}

/** `a` where the condition holds, 0 elsewhere. */
inline Float4 where(Mask4 condition, Float4 a)
{
    return _mm_and_ps(condition.bits, a.v);
}

// clang-format off
inline Float4 min(Float4 a, Float4 b)                   { return _mm_min_ps(a.v, b.v); }
inline Float4 max(Float4 a, Float4 b)                   { return _mm_max_ps(a.v, b.v); }
inline Float4 clamp(Float4 a, Float4 low, Float4 high)  { return min(max(a, low), high); }
inline Float4 abs(Float4 a)                             { return _mm_andnot_ps(_mm_set1_ps(-0.0f), a.v); }
inline Float4 sqrt(Float4 a)                            { return _mm_sqrt_ps(a.v); }
inline Int4 roundToInt(Float4 a)                        { return _mm_cvtps_epi32(a.v); }
inline Int4 truncateToInt(Float4 a)                     { return _mm_cvttps_epi32(a.v); }
inline Float4 toFloat(Int4 a)                           { return _mm_cvtepi32_ps(a.v); }
inline Float4 truncate(Float4 a)                        { return toFloat(truncateToInt(a)); }
inline Int4 bitsOf(Float4 a)                            { return _mm_castps_si128(a.v); }
inline Float4 fromBits(Int4 a)                          { return _mm_castsi128_ps(a.v); }
inline Float4 multiplyAdd(Float4 a, Float4 b, Float4 c) { return a * b + c; }
inline Float4 equalPowerSum(Float4 a, Float4 b)         { return (a + b) * equalPowerGain; }
inline bool isZero(Float4 a)                            { return equal(a, 0.0f).all(); }

// Bring a phase or a position that has left 0..length by less than a length back into it: from below 0, or
// from the length or above.
inline Float4 wrapBelow(Float4 a, Float4 length)        { return a + where(a < 0.0f, length); }
inline Float4 wrapAtLength(Float4 a, Float4 length)     { return a - where(a >= length, length); }
// clang-format on

/** (a[A0], a[A1], b[B0], b[B1]) */
template <int A0, int A1, int B0, int B1>
Float4 shuffle(Float4 a, Float4 b)
{
    return _mm_shuffle_ps(a.v, b.v, _MM_SHUFFLE(B1, B0, A1, A0));
}

/** (a[L0], a[L1], a[L2], a[L3]) */
template <int L0, int L1, int L2, int L3>
Float4 shuffle(Float4 a)
{
    return shuffle<L0, L1, L2, L3>(a, a);
}

template <int Lane>
Float4 broadcast(Float4 a)
{
    return shuffle<Lane, Lane, Lane, Lane>(a);
}

/** (a1, a2, a3, a0) */
inline Float4 rotateDown(Float4 a)
{
    return shuffle<1, 2, 3, 0>(a);
}

/** (a1, a2, a3, b[Lane]) */
template <int Lane>
Float4 shiftIn(Float4 a, Float4 b)
{
    return shuffle<1, 2, 0, 2>(a, shuffle<3, 3, Lane, Lane>(a, b));
}

/** (a0, a1, a2, b3) */
inline Float4 replaceLastLane(Float4 a, Float4 b)
{
    return shuffle<0, 1, 0, 2>(a, shuffle<2, 2, 3, 3>(a, b));
}

/** (b1, a1, b3, a3) */
inline Float4 interleaveOddLanes(Float4 a, Float4 b)
{
    return shuffle<0, 2, 1, 3>(shuffle<1, 3, 1, 3>(b, a));
}

/** (a0, b0, c0, d0) */
inline Float4 firstLanes(Float4 a, Float4 b, Float4 c, Float4 d)
{
    return _mm_movelh_ps(_mm_unpacklo_ps(a.v, b.v), _mm_unpacklo_ps(c.v, d.v));
}

/** One value from each of four things, or of as many as another lane type has: by a member, of a thing or
    of what it points to, or by a function. */
template <typename Lanes = Float4, typename Source, typename Get>
Lanes lanesOf(const std::array<Source, Lanes::numLanes>& sources, Get get)
{
    // Not std::invoke, which the four and the eight lanes would share: see voice/VoiceLanes.h.
    std::array<float, Lanes::numLanes> values;
    for (size_t lane = 0; lane < values.size(); ++lane)
    {
        if constexpr (!std::is_member_object_pointer_v<Get>)
            values[lane] = get(sources[lane]);
        else if constexpr (std::is_pointer_v<Source>)
            values[lane] = sources[lane]->*get;
        else
            values[lane] = sources[lane].*get;
    }
    return Lanes::load(values.data());
}

/** The sum of the four lanes, in every lane. */
inline Float4 sumLanes(Float4 a)
{
    const Float4 pairs = a + shuffle<2, 3, 0, 1>(a);
    return pairs + shuffle<1, 0, 3, 2>(pairs);
}

/** Lane k of table[indices[k]]. The caller keeps the indices inside the table. */
inline Float4 gather(const Float4* table, Float4 indices)
{
    const auto i = std::bit_cast<std::array<int32_t, 4>>(_mm_cvttps_epi32(indices.v));
    return shuffle<0, 2, 0, 2>(shuffle<0, 0, 1, 1>(table[i[0]], table[i[1]]),
                               shuffle<2, 2, 3, 3>(table[i[2]], table[i[3]]));
}

namespace detail
{

/** A quick answer that is never wrong when it is yes. The magnitudes of floats order as their bits do, and
    the bits of a set all ORed together are no less than those of any one of them, so a single OR a value
    settles what is mostly asked: a block of silence, or of a signal well within its limit. */
template <typename Load>
bool bitsAllWithin(size_t count, float limit, Load&& load)
{
    std::array<Int4, 4> bits{Int4(0), Int4(0), Int4(0), Int4(0)};

    size_t i = 0;
    for (; i + bits.size() <= count; i += bits.size())
        for (size_t k = 0; k < bits.size(); ++k)
            bits[k] = bits[k] | bitsOf(load(i + k));
    for (; i < count; ++i)
        bits[0] = bits[0] | bitsOf(load(i));

    const Int4 pairs = bits[0] | bits[1] | bits[2] | bits[3];
    const Int4 halves = pairs | Int4(_mm_shuffle_epi32(pairs.v, _MM_SHUFFLE(1, 0, 3, 2)));
    const Int4 whole = halves | Int4(_mm_shuffle_epi32(halves.v, _MM_SHUFFLE(2, 3, 0, 1)));
    const auto magnitude = static_cast<uint32_t>(_mm_cvtsi128_si32(whole.v)) & 0x7fffffffu;
    return magnitude <= std::bit_cast<uint32_t>(limit);
}

/** Four at a time, as the comparisons need not wait for one another. */
template <typename Load>
bool allWithin(size_t count, float limit, Load&& load)
{
    if (bitsAllWithin(count, limit, load))
        return true;

    const Float4 bound(limit);
    std::array<Mask4, 4> within;
    within.fill(Mask4::everyLane());

    size_t i = 0;
    for (; i + within.size() <= count; i += within.size())
        for (size_t k = 0; k < within.size(); ++k)
            within[k] = within[k] & (abs(load(i + k)) <= bound);
    for (; i < count; ++i)
        within[0] = within[0] & (abs(load(i)) <= bound);

    return (within[0] & within[1] & within[2] & within[3]).all();
}

} // namespace detail

/** Whether every value lies within +-limit; one that is not a number does not. */
inline bool allWithin(std::span<const Float4> frames, float limit)
{
    return detail::allWithin(frames.size(), limit, [frames](size_t i) { return frames[i]; });
}

inline bool allWithin(std::span<const float> samples, float limit)
{
    const size_t whole = samples.size() / 4;
    return detail::allWithin(whole, limit, [samples](size_t i) { return Float4::load(&samples[4 * i]); }) &&
           std::ranges::all_of(samples.subspan(4 * whole), [limit](float x) { return std::abs(x) <= limit; });
}

/** Fills the frames with the channels' samples in turn, each sample in every lane of its frame. */
inline void splatFrames(std::span<Float4> frames, std::span<const float* const> channels)
{
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = channels[i % channels.size()][i / channels.size()];
}

} // namespace velvane
