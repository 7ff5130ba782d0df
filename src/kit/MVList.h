#pragma once

// A drop-down list: a popup with a grid of items, opened by the button that its style names. Build it with
// setup(), addItem() for each choice, attachItems() and setSelectedIndex(). Choosing an item leaves it
// open: the delegate hides it.

#include "kit/MVListButton.h"
#include "kit/MVListItem.h"
#include "kit/MVPopupView.h"
#include "kit/MVScrollableListView.h"

#include <memory>
#include <vector>

namespace velvane
{

class MVList : public MVPopupView, public MVButton::Delegate, public MVListItem::Delegate
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void listItemSelected(MVList* list, MVListItem* item) = 0;
        virtual void listClosed(MVList*) {}
    };

    void setup(const ListStyle& newStyle, juce::Component* newHost, Delegate* newListDelegate);
    void addItem(std::unique_ptr<MVListItem> item);
    void attachItems();

    int getNumItems() const { return static_cast<int>(items.size()); }
    MVListItem& getItem(int index) const { return *items[static_cast<size_t>(index)]; }

    /** Tells nobody. An index that no item has clears the selection and leaves the button as it is. */
    virtual void setSelectedIndex(int index);

    /** -1 if no item is selected. */
    int getSelectedIndex() const;

    void hide() override;
    void buttonClicked(MVButton*) override { show(); }
    void listItemClicked(MVListItem* item) override;
    void resized() override;

protected:
    /** Returns the height that the rows take. */
    int placeItems(int contentWidth);

    ListStyle style;
    juce::Component itemContainer;

private:
    Delegate* listDelegate = nullptr;
    MVScrollableListView scrollView;
    std::vector<std::unique_ptr<MVListItem>> items;
};

/** Its items fill it from edge to edge, over the frame, and it never scrolls. */
class FullList : public MVList
{
public:
    void resized() override;
};

} // namespace velvane
