#include "kit/MVImageKnob.h"

#include "kit/Drawing.h"

namespace velvane
{
namespace
{

constexpr float dragSensitivity = 0.45f; // of the range, for a drag as long as the knob is high
constexpr float dotSize = 5.0f, dotInset = 5.0f;
const juce::Colour discColour{0xa0222222}, dotColour{0xfff0f0f0};

} // namespace

void MVImageKnob::paint(juce::Graphics& g)
{
    const float angle = angleForValue(value);
    if (frontImage.isValid())
        drawRotatedImage(g, frontImage, getLocalBounds().toFloat(), 1.0f, angle);
    else
        drawFallback(g, juce::MathConstants<float>::pi - angle);
}

void MVImageKnob::drawFallback(juce::Graphics& g, float angle)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour(discColour);
    g.fillEllipse(bounds);

    const auto centre = bounds.getCentre();
    const auto radius = centre.translated(-dotInset, -dotInset);
    g.setColour(dotColour);
    g.fillEllipse(juce::Rectangle(dotSize, dotSize)
                      .withCentre(centre + radius * juce::Point(std::sin(angle), std::cos(angle))));
}

float MVImageKnob::valueChangeFor(juce::Point<float> movement) const
{
    return -movement.y * dragSensitivity / travelFor(getHeight());
}

} // namespace velvane
