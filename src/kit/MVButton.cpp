/*
 * Draws a button from up to three pictures, or a plain plate when it has no normal one, and
 * reports clicks. The pressed and inactive states each fall back to a fainter normal picture where
 * they lack their own.
 */
#include "kit/MVButton.h"

#include "kit/Drawing.h"

namespace velvane
{
namespace
{

constexpr float inactiveOpacity = 0.3f;

} // namespace

void MVButton::setImages(const juce::Image& normal, float width, float height,
                         const juce::Image& whilePressed)
{
    normalImage = normal;
    drawWidth = width;
    drawHeight = height;
    // A null picture leaves an earlier pressed one in place; setPressedImage() with a null picture
    // removes it.
    if (whilePressed.isValid())
        setPressedImage(whilePressed);
}

void MVButton::setImage(const juce::Image& normal)
{
    // A picture of 120 by 40 pixels is drawn at 60 by 20.
    const auto size = windowBoundsOf(normal);
    setImages(normal, size.getWidth(), size.getHeight());
}

void MVButton::setPressedImage(const juce::Image& whilePressed)
{
    pressedImage = whilePressed;
    hasPressedImage = whilePressed.isValid();
}

void MVButton::paint(juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat().withSizeKeepingCentre(drawWidth, drawHeight);

    if (normalImage.isNull())
        drawFallback(g);
    else if (!active && inactiveImage.isValid())
        drawStretchedImage(g, inactiveImage, area);
    else
        drawStretchedImage(g, pressed && hasPressedImage ? pressedImage : normalImage, area,
                           !active                       ? inactiveOpacity
                           : pressed && !hasPressedImage ? pressedOpacity
                                                         : 1.0f);
}

void MVButton::drawFallback(juce::Graphics& g)
{
    drawPlainButton(g, getLocalBounds().toFloat(), showCaption ? "Button" : "", pressed, pressed);
}

void MVButton::released(juce::Point<int> position)
{
    if (!touches(position))
        return;

    // The delegate hears of the click before onClick does, and both are called if both are set.
    if (delegate != nullptr)
        delegate->buttonClicked(this);
    if (onClick)
        onClick(this);
}

} // namespace velvane
