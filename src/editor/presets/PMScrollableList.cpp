#include "editor/presets/PMScrollableList.h"

namespace velvane
{

namespace
{

const juce::Colour barTrackColour{0xff4e4e4e};
const juce::Colour barThumbColour{0xffcccccc};

constexpr int barThickness = 4;
constexpr float barCornerRadius = 2.0f;
constexpr int listRightMargin = 8;
constexpr int shortListBottomMargin = 5;

} // namespace

ScrollerLookAndFeel::ScrollerLookAndFeel()
{
    trackColour = barTrackColour;
    thumbColour = barThumbColour;
    cornerRadius = barCornerRadius;
}

PMScrollableList::PMScrollableList()
{
    setScrollBarsShown(true, false);
    setScrollBarThickness(barThickness);
    getVerticalScrollBar().setLookAndFeel(&scrollerLookAndFeel);

    // Inside a host's window on X11, each click can make JUCE return the focus to whatever held it before.
    // A list that had once held it would keep it from the name field for good.
    setWantsKeyboardFocus(false);
}

PMScrollableList::~PMScrollableList()
{
    getVerticalScrollBar().setLookAndFeel(nullptr);
}

void PMScrollableList::setList(PMList& newList)
{
    list = &newList;
    setViewedComponent(list, false);
}

void PMScrollableList::refreshContent(bool keepPosition)
{
    if (list == nullptr)
        return;

    const int position = keepPosition ? getViewPositionY() : 0;
    const int rowsHeight = list->getNumItems() * PMList::rowHeight;
    list->setSize(getWidth() - listRightMargin, std::max(rowsHeight, getHeight() - shortListBottomMargin));
    list->resized(); // the rows may be new although the size is not
    setViewPosition(0, position);
}

void PMScrollableList::resized()
{
    juce::Viewport::resized();
    refreshContent(false);
}

} // namespace velvane
