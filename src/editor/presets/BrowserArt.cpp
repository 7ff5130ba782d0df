/*
 * Turns the pictures and fonts compiled into BrowserData into JUCE objects.
 */
#include "editor/presets/BrowserArt.h"

#include "kit/FontFallback.h"

#include <BrowserData.h>

namespace velvane
{

namespace
{

juce::Font loadFont(const char* data, int size)
{
    return fontWithFallback(data, static_cast<size_t>(size));
}

} // namespace

juce::Image loadBrowserImage(const juce::String& name)
{
    int size = 0;
    // Resources are known by identifiers and not by file names, so "delete" is looked up as
    // "delete_png"; an unknown name gives null.
    const char* data = BrowserData::getNamedResource((name + "_png").toRawUTF8(), size);
    return data != nullptr ? juce::ImageCache::getFromMemory(data, size) : juce::Image();
}

juce::Font loadBrowserRegularFont()
{
    // Named directly, so a missing font already fails the build.
    return loadFont(BrowserData::OverpassRegular_ttf, BrowserData::OverpassRegular_ttfSize);
}

juce::Font loadBrowserSemiBoldFont()
{
    return loadFont(BrowserData::OverpassSemiBold_ttf, BrowserData::OverpassSemiBold_ttfSize);
}

} // namespace velvane
