/*
 * Draws the pad and turns mouse movement into two parameter values from 0 to 1. setup() must run
 * before the rest, which needs the delegate and both indices. A drag changes xValue and yValue and
 * reports them to the delegate; changes from elsewhere come in through updateFromDelegate(). Both
 * ways lead to a repaint, where paint() strokes wavePath() twice, the second time shifted.
 */
#include "editor/ModulatorXY.h"

namespace velvane
{
namespace
{

const juce::Colour crosshairColour{0x33000000};

constexpr float dotSize = 4.0f;

/** Wider than the pad, so that the ends of the strokes are cut off square. */
const juce::Rectangle<float> waveArea{-4.0f, 0.0f, 168.0f, 90.0f};
constexpr float waveThickness = 1.9f;
constexpr float fewestCycles = 1.0f, mostCycles = 7.0f, fullAmplitude = 0.9f;
constexpr float disabledWaveAlpha = 0.5f, secondWaveAlpha = 0.4f;

float sineOfCycles(float phase)
{
    return std::sin(juce::MathConstants<float>::twoPi * phase);
}

} // namespace

void ModulatorXY::setup(PadParameters parameters, MVParameterDelegate* newDelegate,
                        juce::Colour newAccentColour)
{
    xParameter = indexOf(parameters.rate);
    yParameter = indexOf(parameters.depth);
    accentColour = newAccentColour;
    setParameterIndex(xParameter); // only bound controls are refreshed
    setDelegate(newDelegate);
}

void ModulatorXY::setFactors(const Factors& newFactors)
{
    if (std::exchange(factors, newFactors) != newFactors)
        repaint();
}

void ModulatorXY::setDisabledLook(bool disabled)
{
    disabledLook = disabled;
    if (disabled)
        endGestures();
    repaint();
}

bool ModulatorXY::updateFromDelegate(bool notify)
{
    const float x = delegate->getParameterValue(xParameter), y = delegate->getParameterValue(yParameter);
    if (x == xValue && y == yValue)
        return false;

    xValue = x;
    yValue = y;
    repaint();

    if (notify)
        reportValues();
    return true;
}

void ModulatorXY::reportValues()
{
    delegate->parameterChanged(this, xParameter, xValue);
    delegate->parameterChanged(this, yParameter, yValue);
}

void ModulatorXY::mouseEnter(const juce::MouseEvent&)
{
    if (!disabledLook)
        for (const int index : {xParameter, yParameter})
            delegate->parameterMouseEnter(this, index);
}

void ModulatorXY::mouseExit(const juce::MouseEvent&)
{
    if (!disabledLook)
        for (const int index : {xParameter, yParameter})
            delegate->parameterMouseExit(this, index);
}

void ModulatorXY::mouseDown(const juce::MouseEvent& event)
{
    if (disabledLook)
        return;

    lastMousePosition = event.getMouseDownPosition();
    beginGesture(xParameter);
    beginGesture(yParameter);
}

void ModulatorXY::mouseDrag(const juce::MouseEvent& event)
{
    if (!isInGesture())
        return;

    // Each event adds the movement since the last one, so movement beyond an end is dropped and
    // the value turns back as soon as the mouse does.
    auto movement = (event.getPosition() - std::exchange(lastMousePosition, event.getPosition())).toFloat();
    // Shift alone leaves the sideways movement, and so the rate; with Ctrl it leaves the depth.
    if (event.mods.isShiftDown())
        (event.mods.isCtrlDown() ? movement.x : movement.y) = 0.0f;
    if (event.mods.isAltDown())
        movement *= fineDragFactor;

    xValue = std::clamp(xValue + movement.x / travelFor(getWidth()), 0.0f, 1.0f);
    yValue = std::clamp(yValue - movement.y / travelFor(getHeight()), 0.0f, 1.0f);
    reportValues();
    repaint();
}

void ModulatorXY::mouseUp(const juce::MouseEvent&)
{
    endGestures();
}

void ModulatorXY::paint(juce::Graphics& g)
{
    if (!disabledLook)
        drawCrosshair(g);

    const juce::PathStrokeType stroke(waveThickness);
    g.setColour(accentColour.withAlpha(disabledLook ? disabledWaveAlpha : 1.0f));
    g.strokePath(wavePath(0.0f), stroke);
    // A mix factor of 0 makes the second wave invisible, and a width factor of 0 lays it exactly
    // over the first.
    g.setColour(accentColour.withAlpha(factors.mixFactor * secondWaveAlpha));
    g.strokePath(wavePath(-factors.widthFactor), stroke);
}

void ModulatorXY::drawCrosshair(juce::Graphics& g) const
{
    const auto area = getLocalBounds().toFloat();
    // Drawn in by the dot's radius, so that the whole dot stays visible at 0 and 1: on a pad 160
    // wide its centre runs from 2 to 158.
    const auto centre = area.reduced(dotSize / 2).getRelativePoint(xValue, 1.0f - yValue);

    g.setColour(crosshairColour);
    g.drawLine(0.0f, centre.y, area.getRight(), centre.y);
    g.drawLine(centre.x, 1.0f, centre.x, area.getBottom() - 1.0f);
    g.setColour(juce::Colours::black);
    g.fillEllipse(juce::Rectangle(dotSize, dotSize).withCentre(centre));
}

float ModulatorXY::waveAt(float phase) const
{
    if (tremoloStyle && factors.shapeFactor < 1.0f)
    {
        // An exponent below 1 lifts small heights: factor 0.5 gives 0.25, which turns a sine of
        // 0.5 into about 0.84. The sign is put back afterwards, since a negative base would give
        // NaN.
        const float exponent = juce::jmap(factors.shapeFactor, 0.5f, 1.0f, 0.25f, 1.0f);
        const float sine = sineOfCycles(phase);
        return std::copysign(std::pow(std::abs(sine), exponent), sine);
    }
    // Bends time within the cycle, not the height: with factor 2 the crest moves from 0.25 to 0.5
    // of a cycle, as 0.5 squared is 0.25. floor() brings the second wave's negative phases into 0
    // to 1 too.
    return sineOfCycles(std::pow(phase - std::floor(phase), factors.shapeFactor));
}

juce::Path ModulatorXY::wavePath(float phaseOffset) const
{
    const float cycles = juce::jmap(xValue, fewestCycles, mostCycles);
    const auto pointAt = [&](int step)
    {
        const float t = static_cast<float>(step) / static_cast<float>(getWidth());
        // Depth 0 leaves a flat line at mid-height, y 45; full depth reaches 0.9 of the way from
        // there to either edge.
        const float height = waveAt(t * cycles + phaseOffset) * fullAmplitude * yValue;
        return waveArea.getRelativePoint(t, (1.0f + height) / 2);
    };

    juce::Path path;
    path.startNewSubPath(pointAt(0));
    for (int step = 1; step < getWidth(); ++step)
        path.lineTo(pointAt(step));
    return path;
}

} // namespace velvane
