#pragma once

// A little graph beside a settings slider, of what its value does across the velocities or the keys.

#include <juce_gui_basics/juce_gui_basics.h>

namespace velvane
{

class CurveView final : public juce::Component
{
public:
    enum class Mode
    {
        velocityCurve,
        keymapTilt,
    };

    explicit CurveView(Mode newMode) : mode(newMode) {}

    void setValue(float newValue);
    void paint(juce::Graphics& g) override;

private:
    juce::Path velocityPath(juce::Rectangle<float> plot) const;
    juce::Path tiltPath(juce::Rectangle<float> plot) const;

    Mode mode;
    float value = 1.0f;
};

} // namespace velvane
