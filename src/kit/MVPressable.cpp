#include "kit/MVPressable.h"

namespace velvane
{

void MVPressable::mouseDown(const juce::MouseEvent&)
{
    if (!takesClicks())
        return;

    pressed = true;
    repaint();
}

void MVPressable::mouseUp(const juce::MouseEvent& event)
{
    // Let go even if it has stopped taking clicks meanwhile, or it would look pressed for good. A click needs
    // both ends: one that began while it took none is no click.
    const bool wasPressed = std::exchange(pressed, false);
    repaint();

    if (wasPressed && takesClicks())
        released(event.getPosition());
}

bool MVPressable::touches(juce::Point<int> position) const
{
    return juce::Rectangle(getWidth() + 1, getHeight() + 1).contains(position);
}

void MVPressableRow::mouseDown(const juce::MouseEvent& event)
{
    parentYAtMouseDown = getParentY();
    MVPressable::mouseDown(event);
}

bool MVPressableRow::isClick(juce::Point<int> releasePosition) const
{
    constexpr int scrollThresholdPixels = 2;
    return getLocalBounds().contains(releasePosition) &&
           std::abs(getParentY() - parentYAtMouseDown) < scrollThresholdPixels;
}

int MVPressableRow::getParentY() const
{
    return getParentComponent() == nullptr ? 0 : getParentComponent()->getY();
}

} // namespace velvane
