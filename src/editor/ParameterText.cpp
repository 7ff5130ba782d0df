/*
 * Turns parameter values into the texts shown for them, and finds which pad a parameter belongs
 * to. The unit tag picks the format, with a plain number for tags not listed.
 */
#include "editor/ParameterText.h"

#include "kit/ValueText.h"

#include <cmath>

namespace velvane
{
namespace
{

constexpr float silenceDb = -99.99f;
constexpr float centsPerOctave = 1200.0f;

} // namespace

std::optional<PadParameters> findPad(Parameter parameter)
{
    for (const auto& pad : {chorusPad, phaserPad, tremoloPad, vibratoPad})
        if (parameter == pad.rate || parameter == pad.depth)
            return pad;
    return std::nullopt;
}

juce::String formatValue(std::string_view unit, float value)
{
    if (unit == "dB")
        return formatLinearGainDb(value);
    if (unit == "dBLin")
        return formatGainDb(value, silenceDb);
    if (unit == "%")
        return formatPercent(value);
    if (unit == "HzP4" || unit == "Hz")
        return formatFrequencyShort(value);
    if (unit == "s" || unit == "ls")
        return formatTime(value);
    if (unit == "HzLin" || unit == "pf" || unit == "df")
        return formatFrequency(value);
    // The value is a ratio and has to be above 0: 2 gives 1200 CENT, 0.5 gives -1200.
    if (unit == "pa")
        return juce::String(std::lround(std::log2(value) * centsPerOctave)) + " CENT";
    if (unit == "pbr")
        return juce::String(std::lround(value)) + " semis";
    return juce::String(value, unit == "q" ? 2 : 1);
}

juce::String formatBipolarPercent(float position)
{
    // The cast drops the fraction towards zero: 0.25 gives -50%, and 0.499 gives 0%.
    return juce::String(static_cast<int>(position * 200.0f - 100.0f)) + "%";
}

} // namespace velvane
