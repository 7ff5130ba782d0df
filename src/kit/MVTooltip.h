#pragma once

// The small value label beside a control: show() it, then setText() as the value moves, then hide() it.
// It fades in and out, stays inside the window and lets clicks through.

#include "kit/TextStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace velvane
{

class MVTooltip : public juce::Component, public juce::Timer
{
public:
    MVTooltip();

    /** Clears the text and moves into the target's outermost parent below the top level, which is the
        editor inside a host's window. Without a target it stays where it is. */
    void show(juce::Component* target, int width, int height, Placement placement, float gap,
              juce::Point<float> offset, juce::Justification newJustification);
    void hide() { fadingIn = false; }

    void setText(const juce::String& newText);
    const juce::String& getText() const { return text; }
    int getTextWidth(const juce::String& someText) const;

    void paint(juce::Graphics& g) override;
    void timerCallback() override;

    juce::Font font;
    juce::Colour textColour{0xa0000000}, backgroundColour{0xd0ffffe0}, borderColour{0xa0000000};
    float borderWidth = 0.5f;
    float cornerRadius = 2.0f;
    float fadeStep = 0.1f; // per tick

protected:
    virtual void drawBackground(juce::Graphics& g);
    virtual void drawText(juce::Graphics& g);

private:
    juce::String text;
    juce::Justification justification = juce::Justification::centred;
    bool fadingIn = false;
    float alpha = 0.0f;
};

} // namespace velvane
