#pragma once

// A value in its own unit as the text that the window shows. Callable from any thread.

#include <juce_core/juce_core.h>

namespace velvane
{

juce::String formatFrequency(float hertz);
juce::String formatFrequencyShort(float hertz);
juce::String formatLinearGainDb(float gain);

/** Anything below the floor is "-inf dB". */
juce::String formatGainDb(float decibels, float floorDb);

juce::String formatTime(float seconds);
juce::String formatPercent(float fraction);

} // namespace velvane
