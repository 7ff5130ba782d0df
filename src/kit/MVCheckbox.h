#pragma once

// A switch bound to a parameter: on from 0.5 up, and a click sends exactly 1 or 0.

#include "kit/MVParameterComponent.h"
#include "kit/MVSwitchButton.h"

namespace velvane
{

class MVCheckbox : public MVParameterComponent, public MVBackgroundElement, public MVSwitchButton::Delegate
{
public:
    /** Binds the check box and shows the parameter's present state. */
    void setup(int index, MVParameterDelegate* newDelegate, const juce::Image& onImage,
               const juce::Image& offImage, const juce::Image& pressedImage = {});

    void switchToggled(MVSwitchButton*, bool on) override;
    void resized() override;

    MVSwitchButton switchButton;

private:
    void showValue() override;
};

} // namespace velvane
