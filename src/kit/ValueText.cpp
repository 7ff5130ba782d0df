/*
 * Formats values with a precision that depends on their size, mostly with fewer decimals for
 * larger numbers. Linear gain is converted and passed on to the decibel version; nothing is kept
 * between calls.
 */
#include "kit/ValueText.h"

#include <cmath>

namespace velvane
{
namespace
{

juce::String roundedText(float number)
{
    return juce::String(std::lround(number));
}

} // namespace

juce::String formatFrequency(float hertz)
{
    return hertz >= 1000.0f ? juce::String(hertz / 1000.0f, 3) + " kHz" : juce::String(hertz, 3) + " Hz";
}

juce::String formatFrequencyShort(float hertz)
{
    // Low frequencies go in half steps: 27.3 becomes 27.5 Hz.
    if (hertz < 100.0f)
        return juce::String(std::round(2.0f * hertz) / 2.0f) + " Hz";
    if (hertz >= 1000.0f)
        return juce::String(hertz / 1000.0f, 2) + " kHz";
    return juce::String(std::lrint(hertz)) + " Hz";
}

juce::String formatLinearGainDb(float gain)
{
    // The logarithm of zero is minus infinity, so tiny gains become -100, which lies below the
    // floor and shows as "-inf dB".
    return formatGainDb(gain <= 0.00001f ? -100.0f : 20.0f * std::log10(gain), -99.99f);
}

juce::String formatGainDb(float decibels, float floorDb)
{
    // 7.4 shows as "7 dB", 3.456 as "3.46 dB" and -12.34 as "-12.3 dB".
    const bool isWhole = decibels > 6.0f;
    const float shown = isWhole ? std::round(decibels) : decibels;
    if (shown < floorDb)
        return "-inf dB";
    return (isWhole ? roundedText(shown) : juce::String(shown, shown <= -10.0f ? 1 : 2)) + " dB";
}

juce::String formatTime(float seconds)
{
    if (seconds < 0.1f)
        return juce::String(seconds * 1000.0f, 1) + " ms";
    if (seconds < 1.0f)
        return roundedText(seconds * 1000.0f) + " ms";
    return juce::String(seconds, seconds >= 10.0f ? 2 : 3) + " s";
}

juce::String formatPercent(float fraction)
{
    const float percent = fraction * 100.0f;
    if (fraction < 0.1f)
        return juce::String(percent, fraction < 0.01f ? 2 : 1) + "%";
    // Cut off, not rounded: 0.999 shows as 99%, so 100% appears only once it is reached.
    return roundedText(std::trunc(percent)) + "%";
}

} // namespace velvane
