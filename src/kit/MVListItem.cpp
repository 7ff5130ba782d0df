#include "kit/MVListItem.h"

#include "kit/Drawing.h"

namespace velvane
{
namespace
{

constexpr juce::uint8 disabledTextAlpha = 0x66;

juce::Justification justificationFor(Placement placement)
{
    if (placement == Placement::right)
        return juce::Justification::centredRight;
    return placement == Placement::left ? juce::Justification::centredLeft : juce::Justification::centred;
}

} // namespace

MVListItem::MVListItem(const juce::String& itemText, const ListItemStyle& style, int itemValue)
    : ListItemStyle(style), text(itemText), value(itemValue)
{
}

void MVListItem::released(juce::Point<int> position)
{
    if (isClick(position) && !selected && delegate != nullptr)
        delegate->listItemClicked(this);
}

juce::Colour MVListItem::getTextColour() const
{
    if (selected)
        return textStyle.textSelectedColour;
    if (pressed)
        return textStyle.textPressedColour;
    return isEnabled() ? textStyle.textColour : textStyle.textColour.withAlpha(disabledTextAlpha);
}

void MVListItem::paint(juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour(selected  ? textStyle.backgroundSelectedColour
                : pressed ? textStyle.backgroundPressedColour
                          : textStyle.backgroundColour);
    g.fillRoundedRectangle(bounds, textStyle.cornerRadius);

    const auto* const picture = getIcon();
    const float iconRoom = picture != nullptr ? iconWidth + iconMargin : 0.0f;
    const auto textArea = bounds.withTrimmedLeft(textStyle.offset.x);
    g.setColour(getTextColour());
    g.setFont(textStyle.font);
    g.drawText(text, iconOnRight ? textArea.withTrimmedRight(iconRoom) : textArea.withTrimmedLeft(iconRoom),
               justificationFor(textStyle.placement));

    if (picture != nullptr)
        drawStretchedImage(g, *picture,
                           bounds.withSizeKeepingCentre(iconWidth, iconHeight)
                               .withX(iconOnRight ? bounds.getWidth() - iconRoom : iconMargin));
}

} // namespace velvane
