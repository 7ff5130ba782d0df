#pragma once

// The viewport of a scrolling list, with a thin rounded scroll bar at its right.

#include "kit/ListStyles.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace velvane
{

class MVScrollableListView : public juce::Viewport
{
public:
    class LAF : public juce::LookAndFeel_V4
    {
    public:
        void drawScrollbar(juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height,
                           bool isVertical, int thumbStart, int thumbSize, bool isMouseOver,
                           bool isMouseDown) override;

        float cornerRadius = 2.0f;
        juce::Colour thumbColour, trackColour;
        float widthFraction = 1.0f;
    };

    ~MVScrollableListView() override;

    /** The content stays the caller's. */
    void setup(juce::Component& content, const ScrollbarStyle& style);

private:
    LAF scrollbarLook;
};

} // namespace velvane
