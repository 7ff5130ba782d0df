#pragma once

// Scrolls a PMList up and down beside a thin bar. Call refreshContent whenever the list's rows change.

#include "editor/presets/PMList.h"
#include "kit/MVScrollableListView.h"

namespace velvane
{

class ScrollerLookAndFeel final : public MVScrollableListView::LAF
{
public:
    ScrollerLookAndFeel();
};

class PMScrollableList final : public juce::Viewport
{
public:
    PMScrollableList();
    ~PMScrollableList() override;

    /** Does not own the list. */
    void setList(PMList& newList);

    /** Fits the list to its rows, and scrolls to the top unless told to keep the position. */
    void refreshContent(bool keepPosition);

    void resized() override;

private:
    ScrollerLookAndFeel scrollerLookAndFeel;
    PMList* list = nullptr;
};

} // namespace velvane
