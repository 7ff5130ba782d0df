/*
 * Draws a two-state button and flips it when a click ends on it. The state changes before the
 * delegate and the callback hear of it, so both can read the new one from the button.
 */
#include "kit/MVSwitchButton.h"

#include "kit/Drawing.h"

namespace velvane
{

void MVSwitchButton::paint(juce::Graphics& g)
{
    if (onImage.isNull() || offImage.isNull())
    {
        drawFallback(g);
        return;
    }

    // A pressed picture replaces that of either state. Without one, the state's own picture is
    // dimmed instead.
    const bool showsPressedImage = pressed && pressedImage.isValid();
    const auto& picture = showsPressedImage ? pressedImage : on ? onImage : offImage;
    drawStretchedImage(g, picture, windowBoundsOf(picture).withCentre(getLocalBounds().toFloat().getCentre()),
                       pressed && !showsPressedImage ? pressedOpacity : 1.0f);
}

void MVSwitchButton::drawFallback(juce::Graphics& g)
{
    drawPlainButton(g, getLocalBounds().toFloat(), on ? onCaption : offCaption, false, pressed);
}

void MVSwitchButton::released(juce::Point<int> position)
{
    if (!touches(position))
        return;

    // mouseUp() has already asked for a repaint, which JUCE carries out later and so with the new
    // state.
    on = !on;
    if (delegate != nullptr)
        delegate->switchToggled(this, on);
    if (onToggle)
        onToggle(this, on);
}

} // namespace velvane
