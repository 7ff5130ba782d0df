/*
 * Turns placements into direction factors and builds text styles that start with one text colour
 * for all states.
 */
#include "kit/TextStyle.h"

namespace velvane
{

// Screen coordinates grow downwards, so above is -1 in y.
juce::Point<float> directionOf(Placement placement)
{
    switch (placement)
    {
    case Placement::above:
        return {0.0f, -1.0f};
    case Placement::right:
        return {1.0f, 0.0f};
    case Placement::below:
        return {0.0f, 1.0f};
    case Placement::left:
        return {-1.0f, 0.0f};
    case Placement::aboveLeft:
        return {-1.0f, -1.0f};
    case Placement::aboveRight:
        return {1.0f, -1.0f};
    case Placement::belowLeft:
        return {-1.0f, 1.0f};
    case Placement::belowRight:
        return {1.0f, 1.0f};
    case Placement::centred:
        // Leaves the switch for the zero vector, which makes a caller's distance vanish.
        break;
    }
    return {};
}

TextStyle::TextStyle(juce::Colour colour, float height, const juce::Font& baseFont)
    : textColour(colour), textSelectedColour(colour), textPressedColour(colour),
      font(baseFont.withHeight(height)), fontHeight(height)
{
}

TextStyle TextStyle::withOffset(juce::Point<float> newOffset) const
{
    // Changes a copy, so one base style can serve several captions.
    auto style = *this;
    style.offset = newOffset;
    return style;
}

} // namespace velvane
