#pragma once

// Sends mouse events to real components, without a window:
//
//   click(button);
//   Mouse(knob).down().dragBy(0, -30).up();
//
// As on screen, the events go to the frontmost part of the component under the pointer that takes clicks,
// and to that same part until the button is let go.

#include <juce_gui_basics/juce_gui_basics.h>

namespace velvane::test
{

class Mouse
{
public:
    explicit Mouse(juce::Component& component) : Mouse(component, component.getLocalBounds().getCentre()) {}

    /** Points, here and below, are in the coordinates of `component`. */
    Mouse(juce::Component& component, juce::Point<int> point)
    {
        auto* const hit = component.getComponentAt(point);
        target = hit != nullptr ? hit : &component;
        origin = target->getLocalPoint(&component, juce::Point<int>());
        position = downPosition = origin + point;
    }

    Mouse& hold(int modifierKeys)
    {
        modifiers = modifiers.withFlags(modifierKeys);
        return *this;
    }

    Mouse& holdAlt() { return hold(juce::ModifierKeys::altModifier); }

    Mouse& enter() { return send(&juce::Component::mouseEnter); }
    Mouse& exit() { return send(&juce::Component::mouseExit); }

    Mouse& down()
    {
        downPosition = position;
        return send(&juce::Component::mouseDown, juce::ModifierKeys::leftButtonModifier);
    }

    Mouse& dragBy(int x, int y)
    {
        position += {x, y};
        return send(&juce::Component::mouseDrag, juce::ModifierKeys::leftButtonModifier);
    }

    Mouse& dragTo(int x, int y) { return dragBy(origin.x + x - position.x, origin.y + y - position.y); }

    Mouse& up() { return send(&juce::Component::mouseUp, juce::ModifierKeys::leftButtonModifier); }

    /** JUCE reports a double-click after both of its clicks. */
    Mouse& doubleClick() { return down().up().down().up().send(&juce::Component::mouseDoubleClick); }

    Mouse& wheel(float deltaY)
    {
        if (target != nullptr)
            target->mouseWheelMove(makeEvent(0), {0.0f, deltaY, false, false, false});
        return *this;
    }

private:
    Mouse& send(void (juce::Component::*handler)(const juce::MouseEvent&), int buttons = 0)
    {
        if (target != nullptr)
            (target.getComponent()->*handler)(makeEvent(buttons));
        return *this;
    }

    juce::MouseEvent makeEvent(int buttons) const
    {
        using Source = juce::MouseInputSource;
        const auto now = juce::Time::getCurrentTime();
        return {juce::Desktop::getInstance().getMainMouseSource(),
                position.toFloat(),
                modifiers.withFlags(buttons),
                Source::defaultPressure,
                Source::defaultOrientation,
                Source::defaultRotation,
                Source::defaultTiltX,
                Source::defaultTiltY,
                target,
                target,
                now,
                downPosition.toFloat(),
                now,
                1,
                position != downPosition};
    }

    juce::Component::SafePointer<juce::Component> target;
    juce::Point<int> origin, position, downPosition; // in the target's coordinates
    juce::ModifierKeys modifiers;
};

inline void click(juce::Component& component)
{
    Mouse(component).down().up();
}

/** With a window that is set visible, this also shows that nothing covers what is meant to be there. */
inline void click(juce::Component& component, juce::Point<int> point)
{
    Mouse(component, point).down().up();
}

} // namespace velvane::test
