/*
 * Draws the rows and passes their clicks upwards: a row reports its index to the list, which moves
 * the selection and then tells its own delegate, adding its kind. That index is the one given to
 * addItem(); the place in the array matters only for the layout. Adding or clearing rows lays
 * nothing out, so resized() has to run afterwards.
 */
#include "editor/presets/PMList.h"

#include "editor/presets/BrowserArt.h"

namespace velvane
{

namespace
{

const juce::Colour selectedRowColour{0xff555555};
const juce::Colour nameColour{0xffffffff};
const juce::Colour emptyTextColour{0xff999999};

constexpr float fontHeight = 13.0f;
constexpr int nameIndent = 5;
constexpr int deleteButtonWidth = 20;

} // namespace

PMList::Item::Item(const juce::String& name, int rowIndex, bool isUserOwned, PMListItemDelegate& list,
                   const juce::Font& listFont)
    : delegate(list), font(listFont), index(rowIndex), userOwned(isUserOwned)
{
    // The component's name doubles as the text that paint() draws.
    setName(name);

    if (userOwned)
    {
        deleteButton.setBrowserArt("delete", this);
        addAndMakeVisible(deleteButton);
    }
}

void PMList::Item::setSelected(bool shouldBeSelected)
{
    if (std::exchange(selected, shouldBeSelected) != shouldBeSelected)
        repaint();
}

void PMList::Item::released(juce::Point<int> position)
{
    // A click on the selected row is dropped, so the delegate does not hear of the same choice
    // twice in a row.
    if (isClick(position) && !selected)
        delegate.itemClicked(index);
}

void PMList::Item::paint(juce::Graphics& g)
{
    if (selected)
        g.fillAll(selectedRowColour);

    const auto area =
        getLocalBounds().withTrimmedLeft(nameIndent).withTrimmedRight(userOwned ? deleteButtonWidth : 0);
    g.setColour(nameColour);
    g.setFont(font);
    g.drawText(getName(), area, juce::Justification::centredLeft);
}

void PMList::Item::resized()
{
    deleteButton.setBounds(getLocalBounds().removeFromRight(deleteButtonWidth));
}

PMList::PMList(Delegate& listDelegate, Kind kind)
    : delegate(listDelegate), listKind(kind), font(loadBrowserSemiBoldFont().withHeight(fontHeight))
{
}

void PMList::addItem(const juce::String& name, int index, bool userOwned)
{
    // The array owns the row, which has no size until resized() runs.
    addAndMakeVisible(items.add(new Item(name, index, userOwned, *this, font)));
}

void PMList::clear()
{
    // Deletes the rows; each leaves its parent as it is destroyed.
    items.clear();
}

void PMList::setSelectedIndex(int index)
{
    for (auto* item : items)
        item->setSelected(item->getIndex() == index);
}

void PMList::paint(juce::Graphics& g)
{
    if (!items.isEmpty())
        return;

    g.setColour(emptyTextColour);
    g.setFont(font);
    g.drawText("[EMPTY]", getLocalBounds(), juce::Justification::centred);
}

void PMList::resized()
{
    // Rows stack in the order they were added: the third one starts at 2 * 24 = 48.
    for (int row = 0; row < items.size(); ++row)
        items[row]->setBounds(0, row * rowHeight, getWidth(), rowHeight);
    // The list's own "[EMPTY]" comes and goes with the rows.
    repaint();
}

void PMList::itemClicked(int index)
{
    setSelectedIndex(index);
    delegate.listItemClicked(listKind, index);
}

} // namespace velvane
