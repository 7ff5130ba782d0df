/*
 * Draws the preset's name on the bar and passes presses to the delegate. A press changes nothing
 * here: the name and the state of the arrows stay until someone calls setPreset().
 */
#include "editor/presets/PMRevealButton.h"

#include "kit/Drawing.h"

namespace velvane
{

namespace
{

constexpr float pressedTextOpacity = 0.7f; // MVPressable's own is for pictures
constexpr float gapBesideArrows = 3.0f;

} // namespace

PMRevealButton::PMRevealButton(Delegate& barDelegate, const PresetBrowserStyle& barStyle)
    : delegate(barDelegate), style(barStyle)
{
    // Without buttons in the style the arrows are never added as children, so they neither show
    // nor take clicks.
    if (style.hasButtons)
    {
        const juce::Point size(style.buttonWidth, style.buttonHeight);
        previousButton.setImages(style.previousImage, style.previousPressedImage, style.previousInactiveImage,
                                 this, size);
        nextButton.setImages(style.nextImage, style.nextPressedImage, style.nextInactiveImage, this, size);
        addAndMakeVisible(previousButton);
        addAndMakeVisible(nextButton);
    }

    // The style is this object's own copy, so the caller's font keeps its height.
    style.font.setHeight(style.fontHeight);
    preset.name = "Unknown";
}

void PMRevealButton::setPreset(const PresetInfo& newPreset)
{
    preset = newPreset;
    // The delegate is not told the new preset here, so it must already have moved to it when it is
    // asked.
    nextButton.setActive(delegate.canGoToNextPreset());
    previousButton.setActive(delegate.canGoToPreviousPreset());
    repaint();
}

void PMRevealButton::paint(juce::Graphics& g)
{
    auto area = getLocalBounds().toFloat();
    drawStretchedImage(g, style.backgroundImage, area);

    // A long name ends before the arrows instead of running under them.
    if (style.hasButtons)
        area.reduce((area.getHeight() + style.buttonWidth) / 2.0f + gapBesideArrows, 0.0f);

    g.setColour(preset.valid ? style.textColour : style.inactiveTextColour);
    g.setFont(style.font);
    // Has to come after setColour(), which would replace the opacity.
    if (pressed)
        g.setOpacity(pressedTextOpacity);
    g.drawText(preset.name, area, juce::Justification::centred);
}

void PMRevealButton::resized()
{
    auto area = getLocalBounds();
    // Each arrow gets a square as wide as the bar is high, and paint() counts on the picture lying
    // in its middle: with a height of 30 and a picture 10 wide, the name keeps (30 + 10) / 2 + 3 =
    // 23 from either end.
    previousButton.setBounds(area.removeFromLeft(getHeight()));
    nextButton.setBounds(area.removeFromRight(getHeight()));
}

void PMRevealButton::released(juce::Point<int> position)
{
    // Letting go outside the bar calls the click off.
    if (getLocalBounds().contains(position))
        delegate.revealButtonClicked();
}

void PMRevealButton::simpleButtonClicked(PMSimpleButton* button)
{
    if (button == &previousButton)
        delegate.previousPresetRequested();
    else
        delegate.nextPresetRequested();
}

} // namespace velvane
