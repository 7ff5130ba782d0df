#pragma once

// The kit's controls as the effects panel draws them. Binding and mouse handling are the kit's own.

#include "kit/MVImageKnob.h"
#include "kit/MVRadioButtons.h"
#include "kit/MVSlider.h"

namespace velvane
{

/** A fader whose track is part of the background, so that only the handle is painted. */
class FXSlider final : public MVSlider
{
public:
    void paint(juce::Graphics& g) override;
    void drawBackgroundExtras(juce::Graphics& g, juce::Rectangle<float>,
                              juce::Point<float> position) override;
};

/** Two dots that move apart from the centre. */
class WidthSlider final : public MVSlider
{
public:
    juce::Colour handleColour, barColour;

private:
    void drawFallback(juce::Graphics& g) override;
};

/** Two handles that touch at the middle value, and cross over below it, where the channels change sides. */
class WidthSliderEx final : public MVSlider
{
public:
    void setHandleImages(const juce::Image& left, const juce::Image& right);

    juce::Colour positiveColour, negativeColour;

private:
    void drawFallback(juce::Graphics& g) override;

    juce::Image leftHandleImage, rightHandleImage;
};

/** Has no say while the delay follows the tempo. */
class DelayTimeKnob final : public MVImageKnob
{
public:
    void setControlEnabled(bool enabled);
};

/** The note lengths, in rows of four. */
class DelayTimeRadioButtons final : public MVRadioButtons
{
public:
    void resized() override;
};

} // namespace velvane
