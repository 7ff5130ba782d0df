#pragma once

// A column of named rows, of which at most one is selected: the browser's banks, or one bank's presets.
// A PMScrollableList shows it and gives it its size.

#include "editor/presets/PMSimpleButton.h"

namespace velvane
{

class PMListItemDelegate
{
public:
    virtual ~PMListItemDelegate() = default;
    virtual void itemClicked(int index) = 0;
    virtual void itemButtonClicked(int index) = 0;
};

class PMList final : public juce::Component, private PMListItemDelegate
{
public:
    static constexpr int rowHeight = 24;

    enum class Kind
    {
        banks,
        presets
    };

    class Delegate
    {
    public:
        virtual ~Delegate() = default;

        /** The row has already become the selected one. */
        virtual void listItemClicked(Kind listKind, int index) = 0;
        virtual void listItemButtonClicked(Kind listKind, int index) = 0;
    };

    class Item final : public MVPressableRow, private PMSimpleButton::Delegate
    {
    public:
        /** A row that the user owns has a delete button. */
        Item(const juce::String& name, int index, bool userOwned, PMListItemDelegate& delegate,
             const juce::Font& listFont);

        int getIndex() const { return index; }
        bool isSelected() const { return selected; }
        void setSelected(bool shouldBeSelected);

        void paint(juce::Graphics& g) override;
        void resized() override;

    private:
        void released(juce::Point<int> position) override;
        void simpleButtonClicked(PMSimpleButton*) override { delegate.itemButtonClicked(index); }

        PMListItemDelegate& delegate;
        const juce::Font font;
        const int index;
        const bool userOwned;
        bool selected = false;
        PMSimpleButton deleteButton{"Delete"};
    };

    PMList(Delegate& delegate, Kind listKind);

    /** The index is what the delegate hears when the row is clicked. */
    void addItem(const juce::String& name, int index, bool userOwned);
    void clear();
    int getNumItems() const { return items.size(); }

    /** An index that no row has selects none. */
    void setSelectedIndex(int index);

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void itemClicked(int index) override;
    void itemButtonClicked(int index) override { delegate.listItemButtonClicked(listKind, index); }

    Delegate& delegate;
    const Kind listKind;
    const juce::Font font;
    juce::OwnedArray<Item> items;
};

} // namespace velvane
