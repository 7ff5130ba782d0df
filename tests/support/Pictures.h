#pragma once

// Plain pictures to dress widgets with, and a look at what a component paints.

#include <juce_gui_basics/juce_gui_basics.h>

#include <ostream>

namespace juce
{

/** For GoogleTest's messages. */
inline void PrintTo(Colour colour, std::ostream* out)
{
    *out << colour.toString();
}

inline void PrintTo(Rectangle<int> area, std::ostream* out)
{
    *out << area.toString();
}

} // namespace juce

namespace velvane::test
{

inline juce::Image plainPicture(int width, int height, juce::Colour colour)
{
    juce::Image picture(juce::Image::ARGB, width, height, false);
    picture.clear(picture.getBounds(), colour);
    return picture;
}

inline juce::MemoryBlock pngOf(const juce::Image& picture)
{
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream(picture, stream);
    return stream.getMemoryBlock();
}

inline juce::Image snapshotOf(juce::Component& component)
{
    return component.createComponentSnapshot(component.getLocalBounds());
}

inline juce::Colour colourAt(juce::Component& component, int x, int y)
{
    return snapshotOf(component).getPixelAt(x, y);
}

inline bool haveSamePixels(const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                return false;
    return true;
}

/** Allows for rounding: JUCE leaves the last column of a scaled picture a shade short of opaque. */
inline bool isAbout(juce::Colour a, juce::Colour b)
{
    return std::max({std::abs(a.getAlpha() - b.getAlpha()), std::abs(a.getRed() - b.getRed()),
                     std::abs(a.getGreen() - b.getGreen()), std::abs(a.getBlue() - b.getBlue())}) <= 3;
}

/** The smallest rectangle around all pixels of that colour. */
inline juce::Rectangle<int> extentOf(juce::Colour colour, const juce::Image& picture)
{
    juce::Rectangle<int> extent;
    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            if (isAbout(picture.getPixelAt(x, y), colour))
                extent = extent.getUnion({x, y, 1, 1});
    return extent;
}

} // namespace velvane::test
