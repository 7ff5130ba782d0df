/*
 * Makes sines and measures signals in double precision, with plain loops in place of an FFT.
 * pitchNear searches with amplitudeAt, and differenceDb combines rmsOf with toDb. rmsOf and
 * amplitudeAt divide by the length, so they need at least one sample.
 */
#include "support/Signal.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace velvane::test
{
namespace
{

constexpr double turn = 2.0 * std::numbers::pi;
constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

Signal sine(double hz, double sampleRate, double seconds, float amplitude)
{
    Signal signal(static_cast<size_t>(seconds * sampleRate));
    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] = amplitude * static_cast<float>(std::sin(turn * hz * static_cast<double>(i) / sampleRate));
    return signal;
}

// Gives a view into the same samples, so the signal must outlive it; both ends are clamped to its
// length.
SignalView between(SignalView signal, double sampleRate, double fromSeconds, double toSeconds)
{
    const auto at = [&](double seconds)
    { return std::min(static_cast<size_t>(seconds * sampleRate), signal.size()); };
    return signal.subspan(at(fromSeconds), at(toSeconds) - at(fromSeconds));
}

double peakOf(SignalView signal)
{
    double peak = 0.0;
    for (const float sample : signal)
        peak = std::max<double>(peak, std::isfinite(sample) ? std::abs(sample) : infinity);
    return peak;
}

double rmsOf(SignalView signal)
{
    double energy = 0.0;
    for (const double sample : signal)
        energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(signal.size()));
}

double toDb(double gain)
{
    // The floor turns silence into -300 dB in place of minus infinity.
    return 20.0 * std::log10(std::max(gain, 1e-15));
}

double amplitudeAt(SignalView signal, double hz, double sampleRate)
{
    const auto length = static_cast<double>(signal.size());
    const auto toneStep = std::polar(1.0, -turn * hz / sampleRate),
               windowStep = std::polar(1.0, turn / length);

    std::complex<double> sum, tone = 1.0, window = 1.0;
    for (const double sample : signal)
    {
        sum += sample * (1.0 - window.real()) * tone;
        tone *= toneStep;
        window *= windowStep;
    }
    // The window averages 1 and half of a real sine's amplitude lies at the positive frequency,
    // hence the 2.
    return 2.0 * std::abs(sum) / length;
}

double pitchNear(SignalView signal, double nearHz, double sampleRate)
{
    double best = nearHz, reach = 0.06 * nearHz;
    // Starts at half a bin or finer, so as not to step over the peak: 440 Hz over one second gives
    // steps of 0.5 Hz, then 0.125 around the best, down to about 0.0078.
    double step = std::min(reach, 0.5 * sampleRate / static_cast<double>(signal.size()));

    for (; step > 1e-5 * nearHz; reach = step, step /= 4.0)
    {
        double strongest = 0.0;
        // The range is fixed here, before best changes inside the loop.
        for (double hz = best - reach, last = best + reach; hz <= last; hz += step)
        {
            if (const double amplitude = amplitudeAt(signal, hz, sampleRate); amplitude > strongest)
            {
                strongest = amplitude;
                best = hz;
            }
        }
    }
    return best;
}

double differenceDb(SignalView signal, SignalView reference)
{
    if (signal.size() != reference.size())
        return infinity;

    Signal difference(signal.size());
    std::ranges::transform(signal, reference, difference.begin(), std::minus());
    // Against a reference that is not silent, a signal at half its level gives about -6 dB, an
    // identical one -300.
    return toDb(rmsOf(difference) / rmsOf(reference));
}

} // namespace velvane::test
