#pragma once

// The mouse handling of knob and fader: drag, wheel (both ten times finer with Alt) and a double-click for
// the default. A subclass says only how far a movement takes the value.

#include "kit/MVBackground.h"
#include "kit/MVParameterComponent.h"

namespace velvane
{

class MVContinuousControl : public MVParameterComponent, public MVBackgroundElement
{
public:
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent&) override;
    void mouseDoubleClick(const juce::MouseEvent&) override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

protected:
    virtual float valueChangeFor(juce::Point<float> movement) const = 0;

private:
    juce::Point<int> lastMousePosition;
};

} // namespace velvane
