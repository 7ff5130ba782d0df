/*
 * Turns clicks on the buttons into parameter changes, and the parameter's value back into the
 * choice that is shown. A release on an unselected button goes through its delegate pointer to
 * radioButtonClicked(), which maps the index to 0..1. indexForValue() maps it back, and
 * showValue() sets the buttons' flags from that, so a button does not select itself. resized()
 * lays out just the buttons counted so far, so add them before the size is set.
 */
#include "kit/MVRadioButtons.h"

#include "kit/Drawing.h"

#include <span>

namespace velvane
{

void MVRadioButtons::RadioButton::mouseEnter(const juce::MouseEvent&)
{
    hover = true;
    // addButton() sets the delegate before it makes the button visible, so it is there when the
    // mouse arrives.
    delegate->radioButtonMouseEnter(index);
    repaint();
}

void MVRadioButtons::RadioButton::mouseExit(const juce::MouseEvent&)
{
    hover = false;
    delegate->radioButtonMouseExit(index);
    repaint();
}

void MVRadioButtons::RadioButton::released(juce::Point<int> position)
{
    // A click on the selected button is dropped, so it starts no gesture that would change
    // nothing.
    if (getLocalBounds().contains(position) && !selected)
        delegate->radioButtonClicked(index);
}

void MVRadioButtons::RadioButton::paint(juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();

    if (normalImage.isNull())
        drawFallback(g);
    else if (selected || (pressed && pressedImage.isNull()))
        drawStretchedImage(g, selectedImage, bounds);
    else
        drawStretchedImage(g, pressed ? pressedImage : normalImage, bounds);
}

void MVRadioButtons::RadioButton::drawFallback(juce::Graphics& g) const
{
    g.fillAll(selected ? backgroundSelectedColour : hover ? backgroundHoverColour : backgroundColour);

    // Index 0 gives "A", index 9, the last possible one, gives "J".
    const auto text = caption.isNotEmpty()
                          ? caption
                          : juce::String::charToString(static_cast<juce::juce_wchar>('A' + index));
    g.setColour(selected ? textSelectedColour : hover ? textHoverColour : textColour);
    g.setFont(font);
    g.drawText(text, getLocalBounds(), justification);

    if (selected && underlineSelected)
        g.fillRect(
            getLocalBounds().toFloat().removeFromBottom(1.0f).withWidth(font.getStringWidthFloat(text)));
}

bool MVRadioButtons::addButton(const juce::Image& normal, const juce::Image& selected,
                               const juce::Image& pressed, float width, float height, float spacing)
{
    if (count == maxButtons)
        return false;

    auto& button = buttons[static_cast<size_t>(count)];
    // The index is also the position in the array, and with it the button's share of the value
    // range.
    button.index = count++;
    button.delegate = this;
    button.normalImage = normal;
    button.selectedImage = selected;
    button.pressedImage = pressed;
    button.width = width;
    button.height = height;
    button.spacing = spacing;
    addAndMakeVisible(button);
    return true;
}

int MVRadioButtons::updateSelectionFromDelegate()
{
    if (delegate != nullptr)
        value = delegate->getParameterValue(parameterIndex);
    showValue();
    return indexForValue();
}

void MVRadioButtons::radioButtonClicked(int index)
{
    // With four buttons, index 2 gives 2 / 3. A single button would divide by zero, so it stands
    // for 0.
    changeValueInOneGesture(count < 2 ? 0.0f : static_cast<float>(index) / static_cast<float>(count - 1));
}

void MVRadioButtons::resized()
{
    juce::Point<float> corner;
    for (auto& button : std::span(buttons).first(static_cast<size_t>(count)))
    {
        // Only the placed bounds are cut to whole pixels, while the corner keeps its fraction, so
        // errors don't add up: buttons 20.5 wide without spacing start at 0, 20 and 41.
        button.setBounds(static_cast<int>(corner.x), static_cast<int>(corner.y),
                         static_cast<int>(button.width), static_cast<int>(button.height));
        if (vertical)
            corner.y += button.height + button.spacing;
        else
            corner.x += button.width + button.spacing;
    }
}

int MVRadioButtons::indexForValue() const
{
    // Rounds to the nearest button: with four of them, 0.4 gives 1.2 and so index 1.
    return static_cast<int>(std::lround(value * static_cast<float>(count - 1)));
}

void MVRadioButtons::showValue()
{
    for (auto& button : std::span(buttons).first(static_cast<size_t>(count)))
        button.selected = button.index == indexForValue();
    // Repainting the parent redraws the buttons inside it too.
    repaint();
}

} // namespace velvane
