#pragma once

// Drawing that the widgets share. All art has twice the resolution of the window.

#include <juce_graphics/juce_graphics.h>

namespace velvane
{

inline constexpr float artScale = 2.0f; // picture or canvas pixels per window pixel

/** The picture's size in the window, at the origin. */
inline juce::Rectangle<float> windowBoundsOf(const juce::Image& image)
{
    return image.getBounds().toFloat() / artScale;
}

/** Fills `target` with the picture, whatever colour was last set. A null picture draws nothing. */
void drawStretchedImage(juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> target,
                        float opacity = 1.0f);

/** Turns the picture clockwise about its centre. The target's width alone sets the scale. */
void drawRotatedImage(juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> target,
                      float opacity, float angleRadians);

/** What a button or switch looks like when it has no picture. */
void drawPlainButton(juce::Graphics& g, juce::Rectangle<float> area, const juce::String& caption,
                     bool isBodyPressed, bool isCaptionPressed);

} // namespace velvane
