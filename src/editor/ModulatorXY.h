#pragma once

// A modulation effect's pad: dragging sideways sets its rate and dragging up its depth, and the two
// channels' waves are drawn as these and the module's other knobs shape them.

#include "editor/ParameterText.h"
#include "kit/MVParameterComponent.h"

namespace velvane
{

class ModulatorXY final : public MVParameterComponent
{
public:
    struct Factors
    {
        bool operator==(const Factors&) const = default;

        float shapeFactor = 1.0f; // 1 is a sine
        float widthFactor = 1.0f; // how many cycles the second wave lags
        float mixFactor = 1.0f;   // how strongly it is drawn
    };

    void setup(PadParameters parameters, MVParameterDelegate* newDelegate, juce::Colour newAccentColour);

    /** Repaints only if they are new. */
    void setFactors(const Factors& newFactors);

    /** Dims the pad and shuts out the mouse, which ends a drag. */
    void setDisabledLook(bool disabled);

    bool updateFromDelegate(bool notify) override;

    void mouseEnter(const juce::MouseEvent&) override;
    void mouseExit(const juce::MouseEvent&) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent&) override;
    void paint(juce::Graphics& g) override;

    bool tremoloStyle = false; // a shape factor below 1 squares the sine off rather than leaning it

private:
    void reportValues();
    void drawCrosshair(juce::Graphics& g) const;
    float waveAt(float phase) const;
    juce::Path wavePath(float phaseOffset) const;

    int xParameter = unbound, yParameter = unbound;
    float xValue = 0.0f, yValue = 0.0f;
    Factors factors;
    juce::Colour accentColour;
    bool disabledLook = false;
    juce::Point<int> lastMousePosition;
};

} // namespace velvane
