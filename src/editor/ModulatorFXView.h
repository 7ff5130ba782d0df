#pragma once

// The card of one modulation effect: a switch, a pad for rate and depth, a width knob and perhaps a second
// knob. The whole card dims while the effect is bypassed. Modulators.h has the four that there are.

#include "editor/ControlBuilder.h"
#include "editor/ModulatorXY.h"

namespace velvane
{

class ModulatorFXView : public juce::Component, public MVBackgroundElement, public juce::Timer
{
public:
    struct Knob
    {
        Parameter parameter;
        const char* caption;
        const char* art;
    };

    struct Module
    {
        const char* name; // in the names of its two backgrounds
        Parameter bypass;
        PadParameters pad;
        juce::Colour accentColour;
        Knob width;
        std::optional<Knob> second{};
    };

    void build(AssetArchive& archive, MVParameterDelegate* newDelegate);

    /** Follows the bypass switch and the knobs, as it also does by itself at every tick. */
    void showState();

    void resized() override;
    void drawBackgroundImage(juce::Graphics& g, juce::Rectangle<float> area,
                             juce::Point<float> position) override;

protected:
    explicit ModulatorFXView(const Module& moduleToShow) : plan(moduleToShow) {}

    virtual float getShapeFactor() const { return 1.0f; }
    virtual float getMixFactor() const { return 1.0f; }

    ModulatorXY xyPad;
    MVImageKnob widthKnob, secondKnob;

private:
    float getWidthFactor() const { return widthKnob.getValue() * 0.5f; }
    void addModuleKnob(const ControlBuilder& builder, MVImageKnob& control, const Knob& knob, Bounds bounds);
    void setBypassedLook(bool bypassed);
    void timerCallback() override { showState(); }

    const Module plan;
    MVParameterDelegate* delegate = nullptr;
    juce::Image onImage, offImage;
    MVCheckbox moduleToggle;
    bool bypassedLook = false;
};

} // namespace velvane
