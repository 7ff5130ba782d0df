#pragma once

// How a caption or a list's row is written.

#include <juce_graphics/juce_graphics.h>

namespace velvane
{

/** Where a caption or a tooltip stands, seen from its control. At the four corners a caption lines up with
    that edge of the control, while a tooltip stands clear of it. */
enum class Placement
{
    above,
    right,
    below,
    left,
    aboveLeft,
    aboveRight,
    belowLeft,
    belowRight,
    centred,
};

/** -1, 0 or 1 for left, centre or right in x, and for above, level or below in y. */
juce::Point<float> directionOf(Placement placement);

struct TextStyle
{
    TextStyle(juce::Colour colour, float height, const juce::Font& baseFont);

    TextStyle withOffset(juce::Point<float> newOffset) const;

    Placement placement = Placement::below; // in a list's row: aligned left or right, or else centred
    juce::Colour textColour, textSelectedColour, textPressedColour;
    juce::Colour backgroundColour, backgroundSelectedColour, backgroundPressedColour;
    float cornerRadius = 3.0f;
    juce::Point<float> offset;
    juce::Font font;
    float fontHeight;
};

} // namespace velvane
