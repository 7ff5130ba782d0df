/*
 * Draws the faders, the two kinds of width slider and the grid of note buttons, on values and
 * geometry kept by the kit's base classes. A fader is split between two passes:
 * drawBackgroundExtras() puts its track into the background, and paint() adds the handle. The
 * width sliders do their own drawing in drawFallback(), since they are set up without a handle
 * picture and show one value as a pair of handles.
 */
#include "editor/FXControls.h"

#include "editor/ControlBuilder.h"
#include "kit/Drawing.h"

namespace velvane
{
namespace
{

const juce::Colour widthTrackColour{0xffd8d8d8};

// In canvas pixels, from the fader's corner to its track picture's.
constexpr juce::Point<float> horizontalTrackOffset{10.0f, -14.0f}, verticalTrackOffset{10.0f, 14.0f};

constexpr float widthTrackThickness = 2.0f;
constexpr int noteColumns = 4;

/** The grey track, and a coloured bar on it. */
void drawWidthTrack(juce::Graphics& g, const MVSlider& slider, juce::Colour barColour, float barX,
                    float barWidth)
{
    const auto track = slider.getTrackArea(widthTrackThickness);
    g.setColour(widthTrackColour);
    g.fillRect(track);
    g.setColour(barColour);
    g.fillRect(track.withX(barX).withWidth(barWidth));
}

} // namespace

void FXSlider::paint(juce::Graphics& g)
{
    if (handleImage.isValid())
        drawStretchedImage(g, handleImage, getHandleArea());
    else
        drawFallback(g);
}

void FXSlider::drawBackgroundExtras(juce::Graphics& g, juce::Rectangle<float>, juce::Point<float> position)
{
    const auto corner = position + (horizontal ? horizontalTrackOffset : verticalTrackOffset);
    drawStretchedImage(g, trackImage, trackImage.getBounds().toFloat() + corner);
}

void WidthSlider::drawFallback(juce::Graphics& g)
{
    const auto width = static_cast<float>(getWidth());
    // An x here is a dot's left edge, so the dot's width comes off before halving. With a width of
    // 170 and 8-wide dots, centred is 81, and a value of 0.5 puts the dots at 40.5 and 121.5.
    const float centred = (width - handleWidth) / 2;
    const float spread = centred * value;

    drawWidthTrack(g, *this, barColour, centred - spread, 2 * spread);

    g.setColour(handleColour);
    for (const float x : {centred - spread, centred + spread})
        g.fillEllipse(getHandleArea().withX(x));
}

void WidthSliderEx::setHandleImages(const juce::Image& left, const juce::Image& right)
{
    leftHandleImage = left;
    rightHandleImage = right;
}

void WidthSliderEx::drawFallback(juce::Graphics& g)
{
    const float middle = static_cast<float>(getWidth()) / 2;
    const float amount = 2 * value - 1;
    const auto drawHandle = [&](const juce::Image& handle, float x)
    { drawStretchedImage(g, handle, getHandleArea().withX(x)); };

    if (amount >= 0.0f)
    {
        // In a slider 92 wide with 8-wide handles, a value of 0.75 gives a spread of 19, with the
        // left handle at 19 and the right at 65. At 1 they reach the edges.
        const float spread = (middle - handleWidth) * amount;
        drawWidthTrack(g, *this, positiveColour, middle - spread - handleWidth, 2 * spread + handleWidth);
        drawHandle(leftHandleImage, middle - spread - handleWidth);
        drawHandle(rightHandleImage, middle + spread);
    }
    else
    {
        // The handles have swapped sides: in the same slider, 0.25 puts the right one at 25 and
        // the left at 59. At the middle value both branches give 38 and 46, so nothing jumps.
        const float spread = (middle - handleWidth / 2) * -amount;
        drawWidthTrack(g, *this, negativeColour, middle - spread, 2 * spread);
        drawHandle(rightHandleImage, middle - spread);
        drawHandle(leftHandleImage, middle + spread - handleWidth);
    }
}

void DelayTimeKnob::setControlEnabled(bool enabled)
{
    setUsable(*this, enabled);
}

void DelayTimeRadioButtons::resized()
{
    for (auto& button : std::span(buttons).first(static_cast<size_t>(count)))
    {
        // Index 5 is column 1 of row 1; with 24-pixel buttons 8 apart it lands at (32, 32).
        const auto cell = juce::Point(button.index % noteColumns, button.index / noteColumns).toFloat();
        button.setBounds(static_cast<int>((button.width + button.spacing) * cell.x),
                         static_cast<int>((button.height + button.spacing) * cell.y),
                         static_cast<int>(button.width), static_cast<int>(button.height));
    }
}

} // namespace velvane
