#pragma once

// Eight floats in one AVX register, with the operations of Float4 that code written for either lane type
// uses. Only a file compiled for AVX2 may include this, and only a processor that has AVX2 may run what
// it makes: see voice/VoiceLanes.h.

#include <immintrin.h>

#include <array>
#include <bit>
#include <cstdint>

namespace velvane
{

struct Mask8
{
    __m256 bits;

    bool any() const { return _mm256_movemask_ps(bits) != 0; }
    bool all() const { return _mm256_movemask_ps(bits) == 0xff; }

    friend Mask8 operator&(Mask8 a, Mask8 b) { return {_mm256_and_ps(a.bits, b.bits)}; }
    friend Mask8 operator|(Mask8 a, Mask8 b) { return {_mm256_or_ps(a.bits, b.bits)}; }
};

/** Eight 32-bit integers. The shifts take the same count in every lane, and fill with zeros. */
struct Int8
{
    __m256i v;

    Int8(int32_t everyLane) : v(_mm256_set1_epi32(everyLane)) {}
    Int8(__m256i value) : v(value) {}

    friend Int8 operator+(Int8 a, Int8 b) { return _mm256_add_epi32(a.v, b.v); }
    friend Int8 operator-(Int8 a, Int8 b) { return _mm256_sub_epi32(a.v, b.v); }
    friend Int8 operator&(Int8 a, Int8 b) { return _mm256_and_si256(a.v, b.v); }
    friend Int8 operator|(Int8 a, Int8 b) { return _mm256_or_si256(a.v, b.v); }
    friend Int8 operator^(Int8 a, Int8 b) { return _mm256_xor_si256(a.v, b.v); }
    friend Int8 operator<<(Int8 a, int bits) { return _mm256_slli_epi32(a.v, bits); }
    friend Int8 operator>>(Int8 a, int bits) { return _mm256_srli_epi32(a.v, bits); }
};

struct alignas(32) Float8
{
    static constexpr int numLanes = 8;

    __m256 v;

    Float8() : v(_mm256_setzero_ps()) {}
    Float8(float everyLane) : v(_mm256_set1_ps(everyLane)) {}
    Float8(__m256 value) : v(value) {}

    static Float8 load(const float* eight) { return _mm256_loadu_ps(eight); }

    void store(float* eight) const { _mm256_storeu_ps(eight, v); }
    std::array<float, 8> lanes() const { return std::bit_cast<std::array<float, 8>>(v); }
    float operator[](int lane) const { return lanes()[static_cast<size_t>(lane)]; }

    friend Float8 operator+(Float8 a, Float8 b) { return _mm256_add_ps(a.v, b.v); }
    friend Float8 operator-(Float8 a, Float8 b) { return _mm256_sub_ps(a.v, b.v); }
    friend Float8 operator*(Float8 a, Float8 b) { return _mm256_mul_ps(a.v, b.v); }
    friend Float8 operator/(Float8 a, Float8 b) { return _mm256_div_ps(a.v, b.v); }
    friend Float8 operator-(Float8 a) { return Float8() - a; }

    Float8& operator+=(Float8 other) { return *this = *this + other; }
    Float8& operator-=(Float8 other) { return *this = *this - other; }
    Float8& operator*=(Float8 other) { return *this = *this * other; }

    // The predicates of SSE's comparisons.
    friend Mask8 operator<(Float8 a, Float8 b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_LT_OS)}; }
    friend Mask8 operator<=(Float8 a, Float8 b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_LE_OS)}; }
    friend Mask8 operator>(Float8 a, Float8 b) { return b < a; }
    friend Mask8 operator>=(Float8 a, Float8 b) { return b <= a; }
};

inline Mask8 equal(Float8 a, Float8 b)
{
    return {_mm256_cmp_ps(a.v, b.v, _CMP_EQ_OQ)};
}

inline Float8 select(Mask8 condition, Float8 whereTrue, Float8 whereFalse)
{
    return _mm256_blendv_ps(whereFalse.v, whereTrue.v, condition.bits);
}

/** `a` where the condition holds, 0 elsewhere. */
inline Float8 where(Mask8 condition, Float8 a)
{
    return _mm256_and_ps(condition.bits, a.v);
}

// clang-format off
inline Float8 min(Float8 a, Float8 b)                   { return _mm256_min_ps(a.v, b.v); }
inline Float8 max(Float8 a, Float8 b)                   { return _mm256_max_ps(a.v, b.v); }
inline Float8 clamp(Float8 a, Float8 low, Float8 high)  { return min(max(a, low), high); }
inline Float8 abs(Float8 a)                             { return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), a.v); }
inline Int8 roundToInt(Float8 a)                        { return _mm256_cvtps_epi32(a.v); }
inline Int8 truncateToInt(Float8 a)                     { return _mm256_cvttps_epi32(a.v); }
inline Float8 toFloat(Int8 a)                           { return _mm256_cvtepi32_ps(a.v); }
inline Float8 truncate(Float8 a)                        { return toFloat(truncateToInt(a)); }
inline Int8 bitsOf(Float8 a)                            { return _mm256_castps_si256(a.v); }
inline Float8 fromBits(Int8 a)                          { return _mm256_castsi256_ps(a.v); }
inline bool isZero(Float8 a)                            { return equal(a, 0.0f).all(); }
inline Float8 wrapAtLength(Float8 a, Float8 length)     { return a - where(a >= length, length); }
// clang-format on

/** The sum of the eight lanes, in every lane: the halves first, then as for four. */
inline Float8 sumLanes(Float8 a)
{
    const Float8 halves = a + Float8(_mm256_permute2f128_ps(a.v, a.v, 1));
    const Float8 pairs = halves + Float8(_mm256_shuffle_ps(halves.v, halves.v, _MM_SHUFFLE(1, 0, 3, 2)));
    return pairs + Float8(_mm256_shuffle_ps(pairs.v, pairs.v, _MM_SHUFFLE(2, 3, 0, 1)));
}

} // namespace velvane
