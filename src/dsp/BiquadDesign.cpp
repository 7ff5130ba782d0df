/*
 * Turns a frequency, a q and a linear gain into biquad coefficients. Most designs limit the
 * frequency, take the sine and cosine or the tangent of its angle, and pass them to a shared
 * formula, whose six raw values the coefficient constructor divides by the a0 term. The all-pass
 * does its own division, and the four-band EQ picks its lanes from three other designs. None
 * applies stableOrFlat, which is left to the caller.
 */
#include "dsp/BiquadDesign.h"

#include "dsp/FastMath.h"

#include <algorithm>
#include <type_traits>

namespace velvane
{
namespace
{

// Each formula is written once, for double and for Float4.
template <typename Number>
using Coefficients =
    std::conditional_t<std::is_same_v<Number, double>, BiquadCoefficients, Biquad4Coefficients>;

// Carries the number type, so that the four-lane calls of peak and shelf can deduce it.
template <typename Number>
struct Angle
{
    Number sin, cos;
};

Angle<double> angleOf(double sampleRate, double frequencyHz)
{
    // At 0 Hz the sine would vanish and leave the poles on the unit circle, hence the floor of 2
    // Hz. At a sample rate of 48000, a request for 30000 Hz comes down to 23520.
    const double w =
        2.0 * std::numbers::pi * limitDesignFrequency(sampleRate, std::max(frequencyHz, 2.0)) / sampleRate;
    return {std::sin(w), std::cos(w)};
}

Angle<Float4> angleOf(Float4 sampleRate, Float4 frequencyHz)
{
    const auto [sin, cos] = fastSinCos4(twoPi * limitDesignFrequency(sampleRate, frequencyHz) / sampleRate);
    return {sin, cos};
}

double halfAngleTangent(double sampleRate, double frequencyHz)
{
    return std::tan(std::numbers::pi * limitDesignFrequency(sampleRate, frequencyHz) / sampleRate);
}

SinCos4 halfAngle(Float4 sampleRate, Float4 frequencyHz)
{
    return fastSinCos4(pi * limitDesignFrequency(sampleRate, frequencyHz) / sampleRate);
}

template <typename Number>
Coefficients<Number> peak(Angle<Number> w, Number q, Number gain)
{
    using std::sqrt;
    // At the centre the response is alpha * a over alpha / a, which is a squared. A gain of 4
    // makes a 2 and the ratio 4; a gain of 1 makes numerator and denominator alike.
    const Number a = sqrt(gain);
    const Number alpha = w.sin / (2.0f * q);
    const Number middle = -2.0f * w.cos;
    return {1.0f + alpha * a, middle, 1.0f - alpha * a, 1.0f + alpha / a, middle, 1.0f - alpha / a};
}

/** A high shelf is a low shelf mirrored about a quarter of the sample rate: `side` is 1 for low, -1 for high.
 */
template <typename Number>
Coefficients<Number> shelf(Angle<Number> w, Number q, Number gain, float side)
{
    using std::sqrt;
    // With side 1 the response is a squared, the full gain, at 0 Hz and 1 at half the sample rate;
    // side -1 swaps the two ends.
    const Number a = sqrt(gain);
    const Number s = w.sin * sqrt(a) / q;
    const Number cos = side * w.cos;
    const Number above = a + 1.0f, below = a - 1.0f;
    return {a * (above - below * cos + s),        2.0f * side * a * (below - above * cos),
            a * (above - below * cos - s),        above + below * cos + s,
            -2.0f * side * (below + above * cos), above + below * cos - s};
}

/** `side` is 1 for a low pass, with k the half angle's cotangent, and -1 for a high pass, with its tangent.
 */
template <typename Number>
Coefficients<Number> butterworth(Number k, Number sqrt2, float side)
{
    // At a quarter of the sample rate k is 1 for either side, so a1 is 0 and b0 is 1 / (2 +
    // sqrt2), about 0.293.
    return {1.0f,
            2.0f * side,
            1.0f,
            1.0f + sqrt2 * k + k * k,
            2.0f * side * (1.0f - k * k),
            1.0f - sqrt2 * k + k * k};
}

} // namespace

BiquadCoefficients designPeak(double sampleRate, double frequencyHz, double q, float gain)
{
    // The type is named because the float gain would clash with double in deduction.
    return peak<double>(angleOf(sampleRate, frequencyHz), q, gain);
}

BiquadCoefficients designLowShelf(double sampleRate, double frequencyHz, double q, float gain)
{
    return shelf<double>(angleOf(sampleRate, frequencyHz), q, gain, 1.0f);
}

BiquadCoefficients designHighShelf(double sampleRate, double frequencyHz, double q, float gain)
{
    return shelf<double>(angleOf(sampleRate, frequencyHz), q, gain, -1.0f);
}

BiquadCoefficients designHighPass(double sampleRate, double frequencyHz)
{
    return butterworth(halfAngleTangent(sampleRate, frequencyHz), std::numbers::sqrt2, -1.0f);
}

BiquadCoefficients designLowPass(double sampleRate, double frequencyHz)
{
    return butterworth(1.0 / halfAngleTangent(sampleRate, frequencyHz), std::numbers::sqrt2, 1.0f);
}

Biquad4Coefficients designPeak(Float4 sampleRate, Float4 frequencyHz, Float4 q, Float4 gain)
{
    return peak(angleOf(sampleRate, frequencyHz), q, gain);
}

Biquad4Coefficients designLowShelf(Float4 sampleRate, Float4 frequencyHz, Float4 q, Float4 gain)
{
    return shelf(angleOf(sampleRate, frequencyHz), q, gain, 1.0f);
}

Biquad4Coefficients designHighShelf(Float4 sampleRate, Float4 frequencyHz, Float4 q, Float4 gain)
{
    return shelf(angleOf(sampleRate, frequencyHz), q, gain, -1.0f);
}

Biquad4Coefficients designHighPass(Float4 sampleRate, Float4 frequencyHz)
{
    const auto [sin, cos] = halfAngle(sampleRate, frequencyHz);
    return butterworth<Float4>(sin / cos, std::numbers::sqrt2_v<float>, -1.0f);
}

Biquad4Coefficients designLowPass(Float4 sampleRate, Float4 frequencyHz)
{
    const auto [sin, cos] = halfAngle(sampleRate, frequencyHz);
    return butterworth<Float4>(cos / sin, std::numbers::sqrt2_v<float>, 1.0f);
}

Biquad4Coefficients designAllPass(Float4 sampleRate, Float4 frequencyHz, Float4 q)
{
    const auto [sin, cos] = halfAngle(sampleRate, frequencyHz);
    const Float4 c = cos / sin;
    const Float4 n = 1.0f / (1.0f + c / q + c * c);

    Biquad4Coefficients result;
    // The numerator is the denominator reversed, so the magnitude is 1 at every frequency. At a
    // quarter of the sample rate with a q of 0.5, c is 1 and n is 0.25: b0 and b1 become 0,
    // leaving a plain delay of two samples.
    result.b0 = result.a2 = (1.0f - c / q + c * c) * n;
    result.b1 = result.a1 = 2.0f * (1.0f - c * c) * n;
    result.b2 = 1.0f;
    return result;
}

Biquad4Coefficients designFourBandEq(Float4 sampleRate, Float4 frequencyHz, Float4 q, Float4 gain)
{
    const auto low = designLowShelf(sampleRate, frequencyHz, q, gain);
    const auto middle = designPeak(sampleRate, frequencyHz, q, gain);
    const auto high = designHighShelf(sampleRate, frequencyHz, q, gain);

    using C = Biquad4Coefficients;
    C result;
    // Each design ran on all four lanes; only the lanes whose band has its shape are kept.
    for (const auto term : {&C::b0, &C::b1, &C::b2, &C::a1, &C::a2})
        result.*term = {(low.*term)[0], (middle.*term)[1], (middle.*term)[2], (high.*term)[3]};
    return result;
}

} // namespace velvane
