#pragma once

// Second-order filters in transposed direct form II, for one channel and for four lanes or eight. Get the
// coefficients from BiquadDesign.h; setting them keeps the state, so a running filter can be swept.

#include "dsp/Float4.h"
#include "dsp/Silence.h"

#include <cmath>

namespace velvane
{

struct BiquadCoefficients
{
    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;

    BiquadCoefficients() = default;

    BiquadCoefficients(double rawB0, double rawB1, double rawB2, double rawA0, double rawA1, double rawA2)
    {
        const double scale = 1.0 / rawA0;
        b0 = static_cast<float>(rawB0 * scale);
        b1 = static_cast<float>(rawB1 * scale);
        b2 = static_cast<float>(rawB2 * scale);
        a1 = static_cast<float>(rawA1 * scale);
        a2 = static_cast<float>(rawA2 * scale);
    }

    /** Some 20000 times below the sample rate, rounding to floats can push a pole out of the unit circle.
        Such a design becomes a plain wire. */
    BiquadCoefficients stableOrFlat() const
    {
        const bool stable = std::abs(a2) < 1.0f && std::abs(a1) < 1.0 + static_cast<double>(a2);
        return stable ? *this : BiquadCoefficients(1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
    }
};

struct BiquadFilter
{
    static constexpr float snapThreshold = 1e-8f;

    BiquadCoefficients coefficients;
    float z1 = 0.0f, z2 = 0.0f;
    bool active = false;

    void setCoefficients(const BiquadCoefficients& newCoefficients)
    {
        coefficients = newCoefficients;
        active = true;
    }

    void reset() { z1 = z2 = 0.0f; }

    /** Nothing but silence is left of what it was given. */
    bool holdsNothing() const { return isSilent(z1) && isSilent(z2); }

    /** An output that is tiny, or not a number, becomes 0. */
    float processSample(float x) { return advance(x, snapped(coefficients.b0 * x + z1)); }

    /** For a caller that snaps the state once a block instead. */
    float processUnsnapped(float x) { return advance(x, coefficients.b0 * x + z1); }

    void snapState()
    {
        z1 = snapped(z1);
        z2 = snapped(z2);
    }

private:
    static float snapped(float y) { return std::abs(y) > snapThreshold ? y : 0.0f; }

    float advance(float x, float y)
    {
        z1 = coefficients.b1 * x - coefficients.a1 * y + z2;
        z2 = coefficients.b2 * x - coefficients.a2 * y;
        return y;
    }
};

/** Filters a whole signal in place, starting from rest. */
template <typename Samples>
void applyFilter(Samples& samples, const BiquadCoefficients& coefficients)
{
    BiquadFilter filter;
    filter.setCoefficients(coefficients);
    for (auto& sample : samples)
        sample = filter.processUnsnapped(static_cast<float>(sample));
}

/** One biquad in each lane of a Float4, or of any lane type. */
template <typename Lanes>
struct LaneBiquadCoefficients
{
    Lanes b0, b1, b2, a1, a2;

    LaneBiquadCoefficients() = default;

    LaneBiquadCoefficients(Lanes rawB0, Lanes rawB1, Lanes rawB2, Lanes rawA0, Lanes rawA1, Lanes rawA2)
    {
        const Lanes scale = 1.0f / rawA0;
        b0 = rawB0 * scale;
        b1 = rawB1 * scale;
        b2 = rawB2 * scale;
        a1 = rawA1 * scale;
        a2 = rawA2 * scale;
    }

    /** As for one channel, lane by lane. */
    LaneBiquadCoefficients stableOrFlat() const
    {
        const auto stable = (abs(a2) < 1.0f) & (abs(a1) - 1.0f < a2);
        return {select(stable, b0, 1.0f), where(stable, b1), where(stable, b2), 1.0f,
                where(stable, a1),        where(stable, a2)};
    }
};

template <typename Lanes>
struct LaneBiquad
{
    LaneBiquadCoefficients<Lanes> coefficients;
    Lanes z1, z2;
    bool active = false;

    void setCoefficients(const LaneBiquadCoefficients<Lanes>& newCoefficients)
    {
        coefficients = newCoefficients;
        active = true;
    }

    void reset() { z1 = z2 = Lanes(); }

    bool holdsNothing() const { return isSilent(z1) && isSilent(z2); }

    /** Leaves denormals to the thread's flush-to-zero mode. */
    Lanes processSample(Lanes x) { return advance(x, coefficients.b0 * x + z1); }

    /** As BiquadFilter::processSample, lane by lane: an output that is tiny, or not a number, becomes 0. */
    Lanes processSnapped(Lanes x)
    {
        const Lanes y = coefficients.b0 * x + z1;
        return advance(x, where(abs(y) > BiquadFilter::snapThreshold, y));
    }

private:
    Lanes advance(Lanes x, Lanes y)
    {
        z1 = coefficients.b1 * x - coefficients.a1 * y + z2;
        z2 = coefficients.b2 * x - coefficients.a2 * y;
        return y;
    }
};

using Biquad4Coefficients = LaneBiquadCoefficients<Float4>;
using Biquad4Filter = LaneBiquad<Float4>;

} // namespace velvane
