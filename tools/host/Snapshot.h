#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace velvane
{

/** What a native window shows, with the windows of other toolkits inside it. */
juce::Image snapshotOf(void* windowHandle);

} // namespace velvane
