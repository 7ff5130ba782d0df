#pragma once

// How a list, its rows and its button are dressed. Sizes are in window pixels.

#include "kit/TextStyle.h"

namespace velvane
{

class MVListButton;

struct ListItemStyle
{
    explicit ListItemStyle(const TextStyle& style, const juce::Image& picture = {}, float width = 0.0f,
                           float height = 0.0f, float margin = 0.0f)
        : icon(picture), textStyle(style), iconMargin(margin), iconWidth(width), iconHeight(height)
    {
    }

    juce::Image icon;
    TextStyle textStyle;
    bool iconOnRight = true;
    float iconMargin, iconWidth, iconHeight;
};

enum class IconPlacement
{
    left,
    right,
    centred,
};

struct ListButtonStyle
{
    juce::Colour textColour{0xfff0f0f0};
    juce::Colour textPressedColour{0xffffffff};
    juce::Font font{12.0f};
    juce::Justification justification = juce::Justification::centred;
    juce::Point<float> textInset{};
    float iconScale = 0.8f; // of the button's height
    juce::Point<float> iconOffset{};
    bool showText = true;
    bool showIcon = false;
    IconPlacement iconPlacement = IconPlacement::centred;
};

struct ScrollbarStyle
{
    juce::Colour defaultThumbColour{};
    juce::Colour trackColour{0xa0202020};
    juce::Colour thumbColour{0xa0ffffff};
    float thickness = 5.0f;
    float cornerRadius = 3.0f;
    float widthFraction = 1.0f; // the track's share of the bar's width
};

struct ListStyle
{
    juce::Image background{}; // a nine-slice frame
    float rowHeight = 20.0f;
    juce::Colour plateColour{0x4f000000};
    ScrollbarStyle scrollbar{};
    int columns = 1;
    float hGap = 0.0f, vGap = 0.0f;
    bool scrollable = false;
    MVListButton* button = nullptr; // opens the list and shows its choice
};

} // namespace velvane
