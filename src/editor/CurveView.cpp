/*
 * Draws either a velocity response curve or a straight keyboard tilt line on a rounded plate, as
 * the mode set at construction says. Each new value triggers a repaint, which builds the path
 * afresh.
 */
#include "editor/CurveView.h"

namespace velvane
{
namespace
{

const juce::Colour plotColour{0xff262121}, curveColour{0xff65cbf7};

constexpr float cornerRadius = 3.0f, margin = 2.0f, curveThickness = 2.0f;

} // namespace

void CurveView::setValue(float newValue)
{
    value = newValue;
    repaint();
}

void CurveView::paint(juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    g.setColour(plotColour);
    g.fillRoundedRectangle(area, cornerRadius);

    const auto plot = area.reduced(margin);
    g.setColour(curveColour);
    g.strokePath(mode == Mode::velocityCurve ? velocityPath(plot) : tiltPath(plot),
                 juce::PathStrokeType(curveThickness));
}

juce::Path CurveView::velocityPath(juce::Rectangle<float> plot) const
{
    juce::Path path;
    path.startNewSubPath(plot.getBottomLeft());

    // One point per pixel of width; the path already starts at x = 0.
    for (float x = 1.0f; x < plot.getWidth(); x += 1.0f)
    {
        const float velocity = x / plot.getWidth();
        // y runs downwards, hence the 1 - : with a value of 2, half velocity is drawn a quarter of
        // the way up.
        path.lineTo(plot.getRelativePoint(velocity, 1.0f - std::pow(velocity, value)));
    }
    return path;
}

juce::Path CurveView::tiltPath(juce::Rectangle<float> plot) const
{
    juce::Path path;
    // A value of 0.5 is level; 0.3 starts near the top and falls to 0.7 of the height at the
    // right.
    path.startNewSubPath(plot.getRelativePoint(0.0f, value));
    path.lineTo(plot.getRelativePoint(1.0f, 1.0f - value));
    return path;
}

} // namespace velvane
