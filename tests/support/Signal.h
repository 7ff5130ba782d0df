#pragma once

// Test signals, and the measurements that stand in for listening.

#include <span>
#include <vector>

namespace velvane::test
{

using Signal = std::vector<float>;
using SignalView = std::span<const float>;

Signal sine(double hz, double sampleRate, double seconds, float amplitude = 1.0f);

SignalView between(SignalView signal, double sampleRate, double fromSeconds, double toSeconds);

/** Infinite when any sample is not finite, so that no bound on it can pass. */
double peakOf(SignalView signal);
double rmsOf(SignalView signal);
double toDb(double gain);

/** The amplitude of the sine at that frequency, through a Hann window. */
double amplitudeAt(SignalView signal, double hz, double sampleRate);

/** The frequency of the strongest tone within a semitone of `nearHz`. */
double pitchNear(SignalView signal, double nearHz, double sampleRate);

/** The level of the difference between two signals, relative to the second. */
double differenceDb(SignalView signal, SignalView reference);

/** The gain at one frequency of something that takes a sample and gives a sample, once it has settled. */
template <typename Process>
double gainDbAt(double hz, double sampleRate, Process&& process)
{
    Signal signal = sine(hz, sampleRate, 1.0);
    for (float& sample : signal)
        sample = process(sample);
    return toDb(amplitudeAt(between(signal, sampleRate, 0.5, 1.0), hz, sampleRate));
}

} // namespace velvane::test
