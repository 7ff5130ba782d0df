#pragma once

// Polynomial sine, cosine, exponential and logarithm on four lanes, good to about one part in 10^7,
// and the decibel conversions. The functions that the voices use are written for any lane type, so that
// their eight lanes compute what four do; the names that end in 4 are their four-lane forms.

#include "dsp/Float4.h"

#include <cmath>
#include <numbers>

namespace velvane
{

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float twoPi = 2.0f * pi;

namespace detail
{

/** Horner's rule, highest power first. */
template <typename Lanes, typename... Coefficients>
inline Lanes polynomial(Lanes x, float highest, Coefficients... lower)
{
    Lanes y = highest;
    ((y = y * x + lower), ...);
    return y;
}

inline Float4 flipSign(Float4 x, __m128 signBits)
{
    return _mm_xor_ps(x.v, signBits);
}

/** An angle's magnitude as an even number of octants plus a rest within +-pi/4. */
struct ReducedAngle
{
    explicit ReducedAngle(Float4 x)
    {
        Float4 y = abs(x);
        octants = _mm_cvttps_epi32((y * 1.27323954f).v);
        octants = _mm_and_si128(_mm_add_epi32(octants, _mm_set1_epi32(1)), _mm_set1_epi32(~1));

        // pi/4 in three pieces, so that each product is exact.
        const Float4 q = _mm_cvtepi32_ps(octants);
        y = ((y - q * 0.78515625f) - q * 2.4187564849853515625e-4f) - q * 3.77489497744594108e-8f;

        const Float4 z = y * y;
        restCos =
            polynomial(z, 2.443315711809948e-5f, -1.388731625493765e-3f, 4.166664568298827e-2f) * z * z -
            z * 0.5f + 1.0f;
        restSin = polynomial(z, -1.9515295891e-4f, 8.3321608736e-3f, -1.6666654611e-1f) * z * y + y;
    }

    /** The sine of the magnitude turned on by an even number of octants. */
    Float4 sine(int moreOctants) const
    {
        const __m128i j = _mm_add_epi32(octants, _mm_set1_epi32(moreOctants));
        const __m128i nearZeroCrossing =
            _mm_cmpeq_epi32(_mm_and_si128(j, _mm_set1_epi32(2)), _mm_setzero_si128());
        const __m128i secondHalf = _mm_slli_epi32(_mm_and_si128(j, _mm_set1_epi32(4)), 29);
        return flipSign(select({_mm_castsi128_ps(nearZeroCrossing)}, restSin, restCos),
                        _mm_castsi128_ps(secondHalf));
    }

    __m128i octants;
    Float4 restSin, restCos;
};

inline __m128 signBits(Float4 x)
{
    return _mm_and_ps(x.v, _mm_set1_ps(-0.0f));
}

// ln 2 in two pieces, so that the product with a whole number is exact.
inline constexpr float ln2High = 0.693359375f;
inline constexpr float ln2Low = -2.12194440e-4f;

} // namespace detail

struct SinCos4
{
    Float4 sin, cos;
};

inline SinCos4 fastSinCos4(Float4 x)
{
    const detail::ReducedAngle angle(x);
    return {detail::flipSign(angle.sine(0), detail::signBits(x)), angle.sine(2)};
}

inline Float4 fastSin4(Float4 x)
{
    return detail::flipSign(detail::ReducedAngle(x).sine(0), detail::signBits(x));
}

inline Float4 fastCos4(Float4 x)
{
    return detail::ReducedAngle(x).sine(2);
}

inline Float4 fastTan4(Float4 x)
{
    const auto [sin, cos] = fastSinCos4(x);
    return sin / cos;
}

/** The argument is held within +-88.376, where the result fits a float. */
template <typename Lanes>
inline Lanes fastExp(Lanes x)
{
    constexpr float limit = 88.3762626647949f;
    x = max(min(x, limit), -limit);

    const Lanes f = x * 1.44269504088896341f + 0.5f;
    Lanes n = truncate(f);
    n -= where(n > f, 1.0f);
    n = min(n, 127.0f); // at the limit itself f rounds up to 128, and 2^128 is no float
    x = x - n * detail::ln2High - n * detail::ln2Low;

    const Lanes p = detail::polynomial(x, 1.9875691500e-4f, 1.3981999507e-3f, 8.3334519073e-3f,
                                       4.1665795894e-2f, 1.6666665459e-1f, 5.0000001201e-1f);
    const auto twoToTheN = (truncateToInt(n) + 127) << 23;
    return (p * (x * x) + x + 1.0f) * fromBits(twoToTheN);
}

/** Lanes at or below 0 give NaN. */
template <typename Lanes>
inline Lanes fastLog(Lanes x)
{
    using Ints = decltype(bitsOf(x));
    const auto invalid = x <= 0.0f;
    const Ints bits = bitsOf(max(x, 1.17549435e-38f));

    Lanes e = toFloat((bits >> 23) - 126);
    const Lanes m = fromBits((bits & 0x007fffff) | bitsOf(Lanes(0.5f)));

    const auto low = m < 0.70710678f;
    e -= where(low, 1.0f);
    const Lanes t = m + where(low, m) - 1.0f;

    const Lanes p = detail::polynomial(t, 7.0376836292e-2f, -1.1514610310e-1f, 1.1676998740e-1f,
                                       -1.2420140846e-1f, 1.4249322787e-1f, -1.6668057665e-1f,
                                       2.0000714765e-1f, -2.4999993993e-1f, 3.3333331174e-1f) *
                    t;
    const Lanes z = t * t;
    const Lanes result = p * z + e * detail::ln2Low - z * 0.5f + t + e * detail::ln2High;
    return select(invalid, fromBits(Ints(-1)), result);
}

/** For positive bases. */
template <typename Lanes>
inline Lanes fastPow(Lanes base, Lanes exponent)
{
    return fastExp(fastLog(base) * exponent);
}

/** Within 4e-6 of the sine over a few turns, at half the cost of fastSin4: a voice needs five. */
template <typename Lanes>
inline Lanes roughSin(Lanes x)
{
    const auto halfTurns = roundToInt(x * (1.0f / pi));
    const Lanes y = x - toFloat(halfTurns) * pi;
    const Lanes z = y * y;
    const Lanes sine =
        detail::polynomial(z, -1.849217771e-04f, 8.312366085e-03f, -1.666568106e-01f) * (z * y) + y;
    return fromBits(bitsOf(sine) ^ (halfTurns << 31));
}

/** Within 1e-4 of the hyperbolic tangent: a continued fraction, cut off where it reaches 1. */
template <typename Lanes>
inline Lanes roughTanh(Lanes x)
{
    x = clamp(x, -4.97f, 4.97f);
    const Lanes z = x * x;
    return x * detail::polynomial(z, 1.0f, 378.0f, 17325.0f, 135135.0f) /
           detail::polynomial(z, 28.0f, 3150.0f, 62370.0f, 135135.0f);
}

// clang-format off
inline Float4 fastExp4(Float4 x)                    { return fastExp(x); }
inline Float4 fastLog4(Float4 x)                    { return fastLog(x); }
inline Float4 fastPow4(Float4 base, Float4 exponent) { return fastPow(base, exponent); }
inline Float4 roughSin4(Float4 x)                   { return roughSin(x); }
inline Float4 roughTanh4(Float4 x)                  { return roughTanh(x); }
// clang-format on

inline constexpr float nepersPerDb = 0.115129255f;
inline constexpr float silenceDb = -100.0f;

inline float dbToGain(float db)
{
    return std::exp(db * nepersPerDb);
}

inline Float4 dbToGain4(Float4 db)
{
    return fastExp4(db * nepersPerDb);
}

inline float gainToDb(float gain)
{
    return gain <= 1e-5f ? silenceDb : 20.0f * std::log10(gain);
}

} // namespace velvane
