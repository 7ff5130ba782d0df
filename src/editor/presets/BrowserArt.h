#pragma once

// The browser's own pictures and fonts. They are compiled in, so that presets can be reached even when the
// asset archive cannot. The pictures are drawn in content/art/browser.

#include <juce_graphics/juce_graphics.h>

namespace velvane
{

/** By its file name without ".png"; null when there is none. Every window shares one decoded copy. */
juce::Image loadBrowserImage(const juce::String& name);

juce::Font loadBrowserRegularFont();
juce::Font loadBrowserSemiBoldFont();

} // namespace velvane
