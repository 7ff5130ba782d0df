/*
 * Places a label next to a target component and fades it by a timer. show() starts the timer and
 * sets the direction; each tick moves alpha one step, downwards once hide() has cleared the flag,
 * until the timer stops itself at zero. The faded label remains a child of its container, and a
 * later show() with a target moves it.
 */
#include "kit/MVTooltip.h"

namespace velvane
{
namespace
{

constexpr int tickMs = 16;
// With the default step, falling from 1.5 to 1 takes about five ticks, or 80 ms.
constexpr float maxAlpha = 1.5f; // beyond opaque, so that it lingers a moment before it fades

juce::Component& containerOf(juce::Component& target)
{
    // For a knob in a panel in an editor in a window this gives the editor. A target directly
    // below the top level, or without a parent, is its own container.
    auto* container = &target;
    for (auto* parent = target.getParentComponent();
         parent != nullptr && parent->getParentComponent() != nullptr; parent = parent->getParentComponent())
        container = parent;
    return *container;
}

} // namespace

MVTooltip::MVTooltip()
{
    setInterceptsMouseClicks(false, false);
    setAlpha(0.0f);
}

void MVTooltip::show(juce::Component* target, int width, int height, Placement placement, float gap,
                     juce::Point<float> offset, juce::Justification newJustification)
{
    justification = newJustification;
    fadingIn = true;
    setText({});
    startTimer(tickMs);

    if (target == nullptr)
        return;

    // Taken out even if the container stays the same, because adding it anew puts it in front of
    // its siblings.
    if (auto* const parent = getParentComponent())
        parent->removeChildComponent(this);

    auto& container = containerOf(*target);
    const auto targetArea = container.getLocalArea(target, target->getLocalBounds()).toFloat();
    const auto halfSize = juce::Point(width, height).toFloat() / 2.0f;
    // The distance between the two centres: a target 40 wide, a gap of 4 and a label 60 wide give
    // 20 + 4 + 30 = 54 in x. The direction then scales each axis by -1, 0 or 1.
    const auto reach =
        juce::Point(targetArea.getWidth() / 2.0f + gap, targetArea.getHeight() / 2.0f + gap) + halfSize;
    const auto corner = (targetArea.getCentre() + offset + directionOf(placement) * reach - halfSize).toInt();

    // std::clamp would need ordered bounds, which a label larger than its container doesn't give.
    // Here such a label ends at the right or bottom edge and hangs over the opposite one.
    setBounds(std::min(std::max(corner.x, 0), container.getWidth() - width),
              std::min(std::max(corner.y, 0), container.getHeight() - height), width, height);
    container.addAndMakeVisible(*this);
}

void MVTooltip::setText(const juce::String& newText)
{
    if (newText == text)
        return;

    text = newText;
    repaint();
}

int MVTooltip::getTextWidth(const juce::String& someText) const
{
    return static_cast<int>(std::ceil(font.getStringWidthFloat(someText)));
}

void MVTooltip::timerCallback()
{
    alpha = std::clamp(alpha + (fadingIn ? fadeStep : -fadeStep), 0.0f, maxAlpha);
    setAlpha(std::min(alpha, 1.0f));
    // The clamp yields exactly zero, so the comparison is reliable.
    if (alpha == 0.0f)
        stopTimer();
}

void MVTooltip::paint(juce::Graphics& g)
{
    drawBackground(g);
    drawText(g);
}

void MVTooltip::drawBackground(juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    if (cornerRadius > 0.0f)
    {
        g.setColour(borderColour);
        g.fillRoundedRectangle(bounds, cornerRadius + borderWidth / 2.0f);
        g.setColour(backgroundColour);
        g.fillRoundedRectangle(bounds.reduced(borderWidth), cornerRadius);
    }
    else
    {
        g.fillAll(backgroundColour);
        g.setColour(borderColour);
        g.drawRect(bounds);
    }
}

void MVTooltip::drawText(juce::Graphics& g)
{
    g.setColour(textColour);
    g.setFont(font);
    g.drawText(text, getLocalBounds(), justification);
}

} // namespace velvane
