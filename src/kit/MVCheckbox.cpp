#include "kit/MVCheckbox.h"

namespace velvane
{

void MVCheckbox::setup(int index, MVParameterDelegate* newDelegate, const juce::Image& onImage,
                       const juce::Image& offImage, const juce::Image& pressedImage)
{
    parameterIndex = index;
    delegate = newDelegate;

    switchButton.onImage = onImage;
    switchButton.offImage = offImage;
    switchButton.pressedImage = pressedImage;
    switchButton.delegate = this;
    addAndMakeVisible(switchButton);

    updateFromDelegate(false);
}

void MVCheckbox::switchToggled(MVSwitchButton*, bool on)
{
    changeValueInOneGesture(on ? 1.0f : 0.0f);
}

void MVCheckbox::resized()
{
    switchButton.setBounds(getLocalBounds());
}

void MVCheckbox::showValue()
{
    switchButton.on = value >= 0.5f;
    switchButton.repaint();
}

} // namespace velvane
