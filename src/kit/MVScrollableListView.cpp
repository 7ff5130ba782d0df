/*
 * Gives a viewport a scroll bar that is painted by a look of its own. setup() copies the style
 * into that look and attaches it to the vertical bar, after which JUCE calls drawScrollbar()
 * whenever the bar needs painting.
 */
#include "kit/MVScrollableListView.h"

namespace velvane
{
namespace
{

constexpr int endGap = 2; // pixels left free below the track and the thumb

} // namespace

void MVScrollableListView::LAF::drawScrollbar(juce::Graphics& g, juce::ScrollBar&, int, int, int width,
                                              int height, bool, int thumbStart, int thumbSize, bool, bool)
{
    const auto track = juce::Rectangle(width, height).withTrimmedBottom(endGap).toFloat();
    g.setColour(trackColour);
    // The track may be narrower than the thumb: at width 8 and fraction 0.5 it is a centred strip
    // of 4 pixels.
    g.fillRoundedRectangle(track.withSizeKeepingCentre(track.getWidth() * widthFraction, track.getHeight()),
                           cornerRadius);

    g.setColour(thumbColour);
    g.fillRoundedRectangle(
        juce::Rectangle(0, thumbStart, width, thumbSize).withTrimmedBottom(endGap).toFloat(), cornerRadius);
}

MVScrollableListView::~MVScrollableListView()
{
    // The look is a member and dies before the Viewport base that holds the bar, so the bar must
    // let go of it first.
    getVerticalScrollBar().setLookAndFeel(nullptr);
}

void MVScrollableListView::setup(juce::Component& content, const ScrollbarStyle& style)
{
    setScrollBarsShown(true, false);
    setScrollBarThickness(static_cast<int>(style.thickness)); // 0 asks for the usual thickness
    setViewedComponent(&content, false);

    scrollbarLook.trackColour = style.trackColour;
    scrollbarLook.thumbColour = style.thumbColour;
    scrollbarLook.cornerRadius = style.cornerRadius;
    scrollbarLook.widthFraction = style.widthFraction;
    getVerticalScrollBar().setLookAndFeel(&scrollbarLook);
    getLookAndFeel().setColour(juce::ScrollBar::thumbColourId, style.defaultThumbColour);
}

} // namespace velvane
