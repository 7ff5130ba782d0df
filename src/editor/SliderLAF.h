#pragma once

// The look of the settings popup's sliders: a thin line, a picture for a thumb and a rounded value box.
// It must outlive the sliders that use it.

#include <juce_gui_basics/juce_gui_basics.h>

namespace velvane
{

class SliderLAF final : public juce::LookAndFeel_V2
{
public:
    void drawLinearSliderBackground(juce::Graphics& g, int x, int y, int width, int height, float, float,
                                    float, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderThumb(juce::Graphics& g, int, int y, int, int, float sliderPos, float, float,
                               juce::Slider::SliderStyle, juce::Slider&) override;
    juce::Label* createSliderTextBox(juce::Slider& slider) override;
    void drawLabel(juce::Graphics& g, juce::Label& label) override;

    juce::Font font;
    juce::Image thumb;
};

} // namespace velvane
