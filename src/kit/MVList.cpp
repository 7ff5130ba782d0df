#include "kit/MVList.h"

namespace velvane
{
namespace
{

constexpr float scrollbarGap = 4.0f;
const juce::Colour framelessColour{0xff202020};

void showOnButton(MVListButton& button, const MVListItem& item)
{
    button.text = item.buttonText.isNotEmpty() ? item.buttonText : item.text;
    if (const auto* const icon = item.getIcon())
    {
        button.icon = *icon;
        button.iconWidth = static_cast<int>(item.iconWidth);
        button.iconHeight = static_cast<int>(item.iconHeight);
    }
    button.repaint();
}

} // namespace

void MVList::setup(const ListStyle& newStyle, juce::Component* newHost, Delegate* newListDelegate)
{
    style = newStyle;
    MVPopupView::setup(newHost, style.background, nullptr, style.plateColour, framelessColour);
    listDelegate = newListDelegate;
    if (style.button != nullptr)
        style.button->delegate = this;

    if (style.scrollable)
    {
        scrollView.setup(itemContainer, style.scrollbar);
        addAndMakeVisible(scrollView);
    }
    else
    {
        addAndMakeVisible(itemContainer);
    }
}

void MVList::addItem(std::unique_ptr<MVListItem> item)
{
    item->index = getNumItems();
    item->delegate = this;
    items.push_back(std::move(item));
}

void MVList::attachItems()
{
    for (const auto& item : items)
        itemContainer.addAndMakeVisible(*item);
}

void MVList::setSelectedIndex(int index)
{
    for (const auto& item : items)
    {
        item->selected = item->index == index;
        item->repaint();
        if (item->selected && style.button != nullptr)
            showOnButton(*style.button, *item);
    }
}

int MVList::getSelectedIndex() const
{
    for (const auto& item : items)
        if (item->selected)
            return item->index;
    return -1;
}

void MVList::hide()
{
    MVPopupView::hide();
    if (listDelegate != nullptr)
        listDelegate->listClosed(this);
}

void MVList::listItemClicked(MVListItem* item)
{
    setSelectedIndex(item->index);
    if (listDelegate != nullptr)
        listDelegate->listItemSelected(this, item);
}

int MVList::placeItems(int contentWidth)
{
    const auto columns = static_cast<float>(style.columns);
    const float cellWidth = (static_cast<float>(contentWidth) - (columns - 1.0f) * style.hGap) / columns;
    const float rowHeight = std::trunc(style.rowHeight);

    for (const auto& item : items)
    {
        const auto column = static_cast<float>(item->index % style.columns);
        const auto row = static_cast<float>(item->index / style.columns);
        item->setBounds(static_cast<int>(column * (cellWidth + style.hGap)),
                        static_cast<int>(row * (rowHeight + style.vGap)), static_cast<int>(cellWidth),
                        static_cast<int>(rowHeight));
    }
    return items.empty() ? 0 : items.back()->getBottom();
}

void MVList::resized()
{
    const auto inside = getLocalBounds().reduced(static_cast<int>(cornerWidth));
    if (style.scrollable)
    {
        scrollView.setBounds(inside);
        const auto width = static_cast<int>(static_cast<float>(inside.getWidth()) -
                                            (style.scrollbar.thickness + scrollbarGap));
        itemContainer.setBounds(0, 0, width, placeItems(width));
    }
    else
    {
        itemContainer.setBounds(inside);
        placeItems(inside.getWidth());
    }
    MVPopupView::resized();
}

void FullList::resized()
{
    itemContainer.setBounds(getLocalBounds());
    placeItems(getWidth());
    MVPopupView::resized();
}

} // namespace velvane
