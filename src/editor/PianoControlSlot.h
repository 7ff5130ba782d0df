#pragma once

// The place of one of the four main controls. Each piano decides whether a knob or a fader stands there,
// so applyLayout() replaces the control, which the editor then places.

#include "core/ParameterSpecs.h"
#include "kit/AssetArchive.h"
#include "kit/MVContinuousControl.h"
#include "voice/PianoLibrary.h"

namespace velvane
{

class PianoControlSlot
{
public:
    void setup(AssetArchive& archive, Parameter newParameter, const juce::String& newCaption,
               MVParameterDelegate* newDelegate);

    /** The font size is in canvas pixels. A drag on the old control ends with it. */
    void applyLayout(const PianoControlSkin& skin, juce::Component& editor, juce::Colour captionColour,
                     float fontSize);

    /** As the skin's pictures ask: nothing at all without a front picture. */
    juce::Point<float> getControlSize() const { return controlSize; }

    std::unique_ptr<MVContinuousControl> control;

private:
    std::unique_ptr<MVContinuousControl> createKnob(const juce::Image& front, const juce::Image& back) const;
    std::unique_ptr<MVContinuousControl> createFader(const juce::Image& front, const juce::Image& back,
                                                     bool horizontal) const;

    int parameterIndex = MVParameterComponent::unbound;
    juce::String caption;
    MVParameterDelegate* delegate = nullptr;
    juce::Font captionFont;
    juce::Point<float> controlSize;
};

} // namespace velvane
