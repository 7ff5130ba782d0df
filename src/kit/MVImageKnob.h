#pragma once

// A rotary knob of two pictures: `frontImage` turns with the value, over a back picture that is given to
// setBackground() with the caption. Dragging up turns it up.

#include "kit/MVContinuousControl.h"

namespace velvane
{

class MVImageKnob : public MVContinuousControl
{
public:
    /** Radians, clockwise from the top. */
    float angleForValue(float normalised) const { return maxAngle * (2.0f * normalised - 1.0f); }
    float getMaxAngle() const { return maxAngle; }
    void setMaxAngle(float radians) { maxAngle = radians; }

    void paint(juce::Graphics& g) override;

    juce::Image frontImage;

protected:
    /** Drawn when there is no front picture. This angle runs anticlockwise from the bottom. */
    virtual void drawFallback(juce::Graphics& g, float angle);

private:
    float valueChangeFor(juce::Point<float> movement) const override;

    float maxAngle = 0.75f * juce::MathConstants<float>::pi;
};

} // namespace velvane
