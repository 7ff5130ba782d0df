#pragma once

// The button that opens an MVList and shows its choice. The list fills in the text and the icon.

#include "kit/ListStyles.h"
#include "kit/MVButton.h"

namespace velvane
{

class MVListButton : public MVButton
{
public:
    MVListButton() { showCaption = false; }

    void setStyle(const ListButtonStyle& newStyle) { style = newStyle; }

    void paint(juce::Graphics& g) override;

    ListButtonStyle style;
    juce::String text;
    juce::Image icon;
    int iconWidth = 0, iconHeight = 0; // only their ratio counts

protected:
    void drawText(juce::Graphics& g) const;
    void drawIcon(juce::Graphics& g) const;
};

/** A light rounded body, with the button's picture as an arrow at the right. */
class DropdownButton : public MVListButton
{
public:
    void paint(juce::Graphics& g) override;
};

} // namespace velvane
