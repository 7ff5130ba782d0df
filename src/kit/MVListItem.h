#pragma once

// One choice of an MVList: a text, an optional icon and a value that means something to the list's owner.

#include "kit/ListStyles.h"
#include "kit/MVPressable.h"

namespace velvane
{

class MVListItem : public MVPressableRow, public ListItemStyle
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void listItemClicked(MVListItem* item) = 0;
    };

    MVListItem(const juce::String& itemText, const ListItemStyle& style, int itemValue);

    /** Null if there is none. */
    virtual const juce::Image* getIcon() const { return icon.isValid() ? &icon : nullptr; }

    void paint(juce::Graphics& g) override;

    juce::String text;
    juce::String buttonText; // what the list's button shows for this item, if not `text`
    int value;
    int index = 0; // in its list
    bool selected = false;
    Delegate* delegate = nullptr;

private:
    bool takesClicks() const override { return isEnabled(); }
    void released(juce::Point<int> position) override;
    juce::Colour getTextColour() const;
};

} // namespace velvane
