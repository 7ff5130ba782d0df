#include "kit/MVListButton.h"

#include "kit/Drawing.h"

namespace velvane
{
namespace
{

constexpr float dropdownCornerSize = 12.0f, arrowMargin = 8.0f;
const juce::Colour dropdownColour{0xfffefefe};

} // namespace

void MVListButton::paint(juce::Graphics& g)
{
    MVButton::paint(g);
    drawText(g);
    drawIcon(g);
}

void MVListButton::drawText(juce::Graphics& g) const
{
    if (!style.showText)
        return;

    g.setColour(pressed ? style.textPressedColour : style.textColour);
    g.setFont(style.font);
    g.drawText(text, getLocalBounds().toFloat().withLeft(style.textInset.x).withTop(style.textInset.y),
               style.justification);
}

void MVListButton::drawIcon(juce::Graphics& g) const
{
    if (!style.showIcon || iconHeight <= 0)
        return;

    const auto bounds = getLocalBounds().toFloat();
    const float height = bounds.getHeight() * style.iconScale;
    const float width = height * static_cast<float>(iconWidth) / static_cast<float>(iconHeight);

    auto area = bounds.withSizeKeepingCentre(width, height);
    if (style.iconPlacement == IconPlacement::left)
        area.setX(0.0f);
    else if (style.iconPlacement == IconPlacement::right)
        area.setX(bounds.getWidth() - width);
    drawStretchedImage(g, icon, area + style.iconOffset);
}

void DropdownButton::paint(juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour(dropdownColour);
    g.fillRoundedRectangle(bounds, dropdownCornerSize);
    drawText(g);
    drawStretchedImage(
        g, pressed ? pressedImage : normalImage,
        bounds.withSizeKeepingCentre(drawWidth, drawHeight).withRightX(bounds.getWidth() - arrowMargin));
}

} // namespace velvane
