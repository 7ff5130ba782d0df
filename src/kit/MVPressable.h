#pragma once

// What everything clickable shares: it looks pressed while the mouse is down on it, and decides in
// released() whether letting go was a click.

#include <juce_gui_basics/juce_gui_basics.h>

namespace velvane
{

class MVPressable : public juce::Component
{
public:
    void mouseDown(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent& event) override;

    bool pressed = false;

protected:
    static constexpr float pressedOpacity = 0.8f; // for want of a picture of the pressed state

    virtual bool takesClicks() const { return true; }
    virtual void released(juce::Point<int> position) = 0;

    /** Unlike contains(), counts the right and bottom edges in. */
    bool touches(juce::Point<int> position) const;
};

/** A row of a list. When the list moves between press and release, it is being scrolled, not clicked. */
class MVPressableRow : public MVPressable
{
public:
    void mouseDown(const juce::MouseEvent& event) override;

protected:
    bool isClick(juce::Point<int> releasePosition) const;

private:
    int getParentY() const;

    int parentYAtMouseDown = 0;
};

} // namespace velvane
