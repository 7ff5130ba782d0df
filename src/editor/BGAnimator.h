#pragma once

// The chosen piano's backdrop, and the half-second change from one to the next. The target draws it with
// drawPianoBand() while isFading(), and may keep a still picture of it from `onFinished` on.

#include <juce_gui_basics/juce_gui_basics.h>

namespace velvane
{

class BGAnimator final : public juce::Timer
{
public:
    struct Art
    {
        juce::Image backdrop, bottomStrip, rightStrip;
        juce::Colour bandColour;
    };

    explicit BGAnimator(juce::Component& targetToRepaint) : target(targetToRepaint) {}

    /** Changes at once, and ends any fade. */
    void setState(const Art& art);

    /** During another fade it starts afresh, from the art that was on its way in. */
    void fadeTo(const Art& art);

    bool isFading() const { return progress > 0.0f; }
    juce::Colour getBandColour() const;
    void drawPianoBand(juce::Graphics& g) const;

    void timerCallback() override;

    std::function<void()> onFinished;

private:
    void finish();

    juce::Component& target;
    Art newArt, oldArt;
    float progress = 0.0f; // runs from 1 down to 0
    double lastTickMs = 0.0;
};

} // namespace velvane
