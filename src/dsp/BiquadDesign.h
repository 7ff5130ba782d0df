#pragma once

// Filter designs, in double precision for one channel and in single precision for four lanes. Gains are
// linear and positive. None allocates, and all hold their frequency below half the sample rate.

#include "dsp/Biquad.h"

namespace velvane
{

/** Every filter design in the program stays at or below this fraction of the sample rate. */
inline constexpr double maxDesignFrequencyRatio = 0.49;

template <typename Number>
Number limitDesignFrequency(Number sampleRate, Number frequencyHz)
{
    const Number limit = sampleRate * static_cast<Number>(maxDesignFrequencyRatio);
    return frequencyHz < limit ? frequencyHz : limit;
}

inline Float4 limitDesignFrequency(Float4 sampleRate, Float4 frequencyHz)
{
    return min(frequencyHz, sampleRate * static_cast<float>(maxDesignFrequencyRatio));
}

BiquadCoefficients designPeak(double sampleRate, double frequencyHz, double q, float gain);
BiquadCoefficients designLowShelf(double sampleRate, double frequencyHz, double q, float gain);
BiquadCoefficients designHighShelf(double sampleRate, double frequencyHz, double q, float gain);
BiquadCoefficients designHighPass(double sampleRate, double frequencyHz);
BiquadCoefficients designLowPass(double sampleRate, double frequencyHz);

Biquad4Coefficients designPeak(Float4 sampleRate, Float4 frequencyHz, Float4 q, Float4 gain);
Biquad4Coefficients designLowShelf(Float4 sampleRate, Float4 frequencyHz, Float4 q, Float4 gain);
Biquad4Coefficients designHighShelf(Float4 sampleRate, Float4 frequencyHz, Float4 q, Float4 gain);
Biquad4Coefficients designHighPass(Float4 sampleRate, Float4 frequencyHz);
Biquad4Coefficients designLowPass(Float4 sampleRate, Float4 frequencyHz);
Biquad4Coefficients designAllPass(Float4 sampleRate, Float4 frequencyHz, Float4 q);

/** A low shelf in lane 0, peaks in lanes 1 and 2, a high shelf in lane 3. */
Biquad4Coefficients designFourBandEq(Float4 sampleRate, Float4 frequencyHz, Float4 q, Float4 gain);

} // namespace velvane
