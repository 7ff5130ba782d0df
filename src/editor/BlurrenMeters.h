#pragma once

// One channel's level as a column of square lamps. Call showPeak() at every tick.

#include <juce_gui_basics/juce_gui_basics.h>

namespace velvane
{

class BlurrenMeters final : public juce::Component
{
public:
    static constexpr int segmentCount = 26;

    BlurrenMeters() { setInterceptsMouseClicks(false, false); }

    /** Without a green picture the segments are drawn as flat squares. */
    void setImages(float newSegmentSize, const juce::Image& green, const juce::Image& yellow,
                   const juce::Image& red, const juce::Image& unlit);

    /** The level jumps up to a peak at once and falls by 1 dB a call. Repaints only if a lamp changes. */
    void showPeak(float peakDb);

    int countLitSegments() const;

    void paint(juce::Graphics& g) override;

private:
    enum Lamp : size_t
    {
        greenLamp,
        yellowLamp,
        redLamp,
        unlitLamp,
    };

    static Lamp litLampOf(int segment);
    void drawSegment(juce::Graphics& g, juce::Rectangle<float> area, Lamp lamp) const;

    std::array<juce::Image, 4> lampImages;
    float segmentSize = 0.0f;
    float level = -100.0f; // dB
};

} // namespace velvane
