#pragma once

// A fader: a handle picture that moves along an optional track picture, with 1 at the right or the top.
// Without a handle picture it is drawn by drawFallback(). Sizes are in window pixels.

#include "kit/MVContinuousControl.h"

namespace velvane
{

class MVSlider : public MVContinuousControl
{
public:
    MVSlider();

    /** The value arrives with the next refresh. */
    void setup(int index, MVParameterDelegate* newDelegate, const juce::Image& handle, int newHandleWidth,
               int newHandleHeight, bool isHorizontal, const juce::Image& track = {},
               float newTrackThickness = 0.0f);

    juce::Rectangle<float> getHandleArea() const;

    /** A strip along the way that the handle's centre travels. */
    juce::Rectangle<float> getTrackArea(float thickness) const;

    void paint(juce::Graphics& g) override;

    juce::Image handleImage, trackImage;
    bool horizontal = false;
    bool hasTrack = false;
    float handleWidth = 0.0f, handleHeight = 0.0f, trackThickness = 0.0f;
    juce::Colour fallbackColour{0xff333333};

protected:
    virtual void drawFallback(juce::Graphics& g);

private:
    float valueChangeFor(juce::Point<float> movement) const override;
};

} // namespace velvane
