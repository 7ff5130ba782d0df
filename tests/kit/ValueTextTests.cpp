/*
 * Checks the text that the value formatters make for frequencies, gains, times and percentages,
 * mostly at or near the values where the unit or the number of decimals changes. One table pairs
 * each result with the text expected, and one loop compares them.
 */
#include "kit/ValueText.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

TEST(ValueText, ChangesUnitAndPrecisionAtEachThreshold)
{
    // The floor itself still counts as a level: with -60 as the floor, -60 gives a number and -61
    // gives -inf. Percentages are cut, so 0.999 stays at 99%, while 7.6 dB rounds up to 8.
    const std::pair<juce::String, const char*> texts[] = {
        {formatFrequency(440.0f), "440.000 Hz"},
        {formatFrequency(1000.0f), "1.000 kHz"},
        {formatFrequencyShort(12.3f), "12.5 Hz"},
        {formatFrequencyShort(20.2f), "20 Hz"},
        {formatFrequencyShort(100.5f), "100 Hz"},
        {formatFrequencyShort(101.5f), "102 Hz"},
        {formatFrequencyShort(2500.0f), "2.50 kHz"},
        {formatLinearGainDb(0.0f), "-inf dB"},
        {formatLinearGainDb(0.0001f), "-80.0 dB"},
        {formatLinearGainDb(0.5f), "-6.02 dB"},
        {formatGainDb(-61.0f, -60.0f), "-inf dB"},
        {formatGainDb(-60.0f, -60.0f), "-60.0 dB"},
        {formatGainDb(-10.0f, -60.0f), "-10.0 dB"},
        {formatGainDb(6.0f, -60.0f), "6.00 dB"},
        {formatGainDb(7.6f, -60.0f), "8 dB"},
        {formatTime(0.05f), "50.0 ms"},
        {formatTime(0.2507f), "251 ms"},
        {formatTime(1.0f), "1.000 s"},
        {formatTime(10.0f), "10.00 s"},
        {formatPercent(0.005f), "0.50%"},
        {formatPercent(0.01f), "1.0%"},
        {formatPercent(0.1f), "10%"},
        {formatPercent(0.999f), "99%"},
        {formatPercent(1.0f), "100%"},
    };

    for (const auto& [text, expected] : texts)
        EXPECT_EQ(text.toStdString(), expected);
}

} // namespace
} // namespace velvane
