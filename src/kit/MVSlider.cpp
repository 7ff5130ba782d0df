/*
 * Places a handle according to the value, draws it over the track, and turns mouse movement into a
 * change of value. The picture drawing and the fallback share getHandleArea() and getTrackArea(),
 * so both have the same geometry. The y axis is flipped in getHandleArea() and in
 * valueChangeFor(); the two must agree, or the handle would run against the mouse.
 */
#include "kit/MVSlider.h"

#include "kit/Drawing.h"

namespace velvane
{
namespace
{

constexpr float fallbackTrackThickness = 2.0f, fallbackCornerSize = 3.0f;

} // namespace

MVSlider::MVSlider()
{
    // The handle stands in the middle until a refresh brings the parameter's value.
    value = 0.5f;
}

void MVSlider::setup(int index, MVParameterDelegate* newDelegate, const juce::Image& handle,
                     int newHandleWidth, int newHandleHeight, bool isHorizontal, const juce::Image& track,
                     float newTrackThickness)
{
    parameterIndex = index;
    delegate = newDelegate;
    handleImage = handle;
    handleWidth = static_cast<float>(newHandleWidth);
    handleHeight = static_cast<float>(newHandleHeight);
    horizontal = isHorizontal;

    // Without a valid picture, a track from an earlier call stays in place.
    if (track.isValid())
    {
        trackImage = track;
        hasTrack = true;
        trackThickness = std::trunc(newTrackThickness);
    }
}

juce::Rectangle<float> MVSlider::getHandleArea() const
{
    // In a width of 100, a handle of 20 has 80 to travel, so 0.25 puts its left edge at 20.
    // Vertically the same value gives a top edge at 60, since y grows downwards.
    const auto bounds = getLocalBounds().toFloat();
    const auto centred = bounds.withSizeKeepingCentre(handleWidth, handleHeight);
    return horizontal ? centred.withX((bounds.getWidth() - handleWidth) * value)
                      : centred.withY((bounds.getHeight() - handleHeight) * (1.0f - value));
}

juce::Rectangle<float> MVSlider::getTrackArea(float thickness) const
{
    // Half a handle is left free at each end: 100 long with a handle of 20 gives 10 to 90. The
    // maximum keeps the length from going negative when the handle is the longer one.
    const auto bounds = getLocalBounds().toFloat();
    return horizontal
               ? bounds.withSizeKeepingCentre(std::max(0.0f, bounds.getWidth() - handleWidth), thickness)
               : bounds.withSizeKeepingCentre(thickness, std::max(0.0f, bounds.getHeight() - handleHeight));
}

void MVSlider::paint(juce::Graphics& g)
{
    if (handleImage.isNull())
    {
        drawFallback(g);
        return;
    }

    if (hasTrack)
        drawStretchedImage(g, trackImage, getTrackArea(trackThickness));
    drawStretchedImage(g, handleImage, getHandleArea());
}

void MVSlider::drawFallback(juce::Graphics& g)
{
    g.setColour(fallbackColour);
    g.fillRect(getTrackArea(fallbackTrackThickness));
    g.fillRoundedRectangle(getHandleArea(), fallbackCornerSize);
}

float MVSlider::valueChangeFor(juce::Point<float> movement) const
{
    return horizontal ? movement.x / travelFor(getWidth()) : -movement.y / travelFor(getHeight());
}

} // namespace velvane
