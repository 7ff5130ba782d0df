/*
 * Draws a button from up to three pictures, or from its name when it has no default picture, and
 * passes clicks to a delegate. setImages stores what paint later chooses from, and setBrowserArt
 * fills the same fields from compiled-in art. The active flag both picks the look and decides
 * whether a click is passed on.
 */
#include "editor/presets/PMSimpleButton.h"

#include "editor/presets/BrowserArt.h"
#include "kit/Drawing.h"

namespace velvane
{

namespace
{

// For a button without pictures.
const juce::Colour fillColour{0xff000000};
const juce::Colour textColour{0xffffffff};
const juce::Colour inactiveTextColour{0xff808080};
constexpr float textHeight = 14.0f;

} // namespace

PMSimpleButton::PMSimpleButton(const juce::String& text)
{
    setName(text);
}

void PMSimpleButton::setImages(const juce::Image& newDefault, const juce::Image& newPressed,
                               const juce::Image& newInactive, Delegate* newDelegate,
                               juce::Point<float> newDrawSize)
{
    defaultImage = newDefault;
    pressedImage = newPressed;
    inactiveImage = newInactive;
    delegate = newDelegate;
    drawSize = newDrawSize;
}

void PMSimpleButton::setBrowserArt(const juce::String& name, Delegate* newDelegate)
{
    const auto image = loadBrowserImage(name + "_default");
    const auto inactive = loadBrowserImage(name + "_inactive");
    const auto size = windowBoundsOf(image).getBottomRight();

    setImages(image, loadBrowserImage(name + "_pressed"), inactive.isValid() ? inactive : image, newDelegate,
              size);
    // This sets the position as well as the size, so a button that belongs elsewhere must be moved
    // after this call.
    setBounds(windowBoundsOf(image).toNearestInt());
}

void PMSimpleButton::setActive(bool shouldBeActive)
{
    if (std::exchange(active, shouldBeActive) != shouldBeActive)
        repaint();
}

void PMSimpleButton::released(juce::Point<int> position)
{
    // A press that is dragged off the button and let go outside does nothing, and neither does a
    // click before a delegate is set.
    if (active && getLocalBounds().contains(position) && delegate != nullptr)
        delegate->simpleButtonClicked(this);
}

void PMSimpleButton::paint(juce::Graphics& g)
{
    if (defaultImage.isNull())
        return paintText(g);

    auto target = getLocalBounds().toFloat();
    if (drawSize.x > 0.0f && drawSize.y > 0.0f)
        target = target.withSizeKeepingCentre(drawSize.x, drawSize.y);

    // Inactive wins over pressed: a button turned off while held down shows its inactive picture.
    const auto& activeImage = pressed ? pressedImage : defaultImage;
    drawStretchedImage(g, active ? activeImage : inactiveImage, target);
}

void PMSimpleButton::paintText(juce::Graphics& g) const
{
    g.fillAll(fillColour);
    g.setColour(active ? textColour : inactiveTextColour);
    g.setFont(textHeight);
    g.drawText(getName(), getLocalBounds(), juce::Justification::centred);
}

} // namespace velvane
