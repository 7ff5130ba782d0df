#pragma once

// How the preset bar looks. The editor fills it from its own art; the browser behind the bar brings its own.

#include <juce_graphics/juce_graphics.h>

namespace velvane
{

struct PresetBrowserStyle
{
    /** A bar without arrows. */
    PresetBrowserStyle() = default;

    PresetBrowserStyle(const juce::Font& barFont, float barFontHeight, const juce::Image& background,
                       juce::Colour text, juce::Colour inactiveText, const juce::Image& previous,
                       const juce::Image& previousPressed, const juce::Image& previousInactive,
                       const juce::Image& next, const juce::Image& nextPressed,
                       const juce::Image& nextInactive, juce::Point<float> buttonSize)
        : font(barFont), fontHeight(barFontHeight), backgroundImage(background), textColour(text),
          inactiveTextColour(inactiveText), previousImage(previous), previousPressedImage(previousPressed),
          previousInactiveImage(previousInactive), nextImage(next), nextPressedImage(nextPressed),
          nextInactiveImage(nextInactive), buttonWidth(buttonSize.x), buttonHeight(buttonSize.y),
          hasButtons(true)
    {
    }

    juce::Font font;
    float fontHeight = 14.0f;
    juce::Image backgroundImage;
    juce::Colour textColour{0xffffffff};
    juce::Colour inactiveTextColour{0xffff0000}; // for a name that is no preset of the library
    juce::Image previousImage, previousPressedImage, previousInactiveImage;
    juce::Image nextImage, nextPressedImage, nextInactiveImage;
    float buttonWidth = 0.0f, buttonHeight = 0.0f;
    bool hasButtons = false;
};

} // namespace velvane
