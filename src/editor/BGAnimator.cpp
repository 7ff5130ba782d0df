/*
 * Cross-fades the editor's backdrop between two sets of art, each with a strip along the bottom
 * and the right edge. The timer runs progress from 1 down to 0, and its eased value is the old
 * art's share of the picture, the new art taking the rest. Both a cut and a completed fade end in
 * finish(), which drops the old art and calls onFinished.
 */
#include "editor/BGAnimator.h"

#include "editor/ControlBuilder.h"
#include "kit/Drawing.h"

namespace velvane
{
namespace
{

constexpr double progressPerTick = 0.035;
constexpr double mostTicksAtOnce = 4.0;
constexpr double easingPower = 2.5;

float easeInAndOut(double progress)
{
    // Symmetric about the middle: 0.25 gives about 0.06, 0.5 gives 0.5 and 0.75 about 0.94.
    const double rising = std::pow(progress, easingPower);
    return static_cast<float>(rising / (std::pow(1.0 - progress, easingPower) + rising));
}

void drawBottomStrip(juce::Graphics& g, const juce::Image& strip, juce::Rectangle<float> window, float share)
{
    // The strip keeps its own height and slides: at a share of 0.25 only its top quarter is above
    // the window's bottom edge.
    const float height = windowBoundsOf(strip).getHeight();
    drawStretchedImage(g, strip, window.withY(window.getBottom() - height * share).withHeight(height));
}

void drawRightStrip(juce::Graphics& g, const juce::Image& strip, juce::Rectangle<float> window, float share)
{
    const float width = windowBoundsOf(strip).getWidth();
    drawStretchedImage(g, strip, window.withX(window.getRight() - width * share).withWidth(width));
}

} // namespace

void BGAnimator::setState(const Art& art)
{
    newArt = art;
    finish();
}

void BGAnimator::fadeTo(const Art& art)
{
    oldArt = std::exchange(newArt, art);
    progress = 1.0f;
    // Otherwise the first tick would count the idle time since the last fade and jump ahead by
    // four steps.
    lastTickMs = juce::Time::getMillisecondCounterHiRes();

    if (!isTimerRunning())
        startTimer(tickMs);
}

juce::Colour BGAnimator::getBandColour() const
{
    return oldArt.bandColour.interpolatedWith(newArt.bandColour, 1.0f - progress);
}

void BGAnimator::drawPianoBand(juce::Graphics& g) const
{
    const auto window = target.getLocalBounds().toFloat();
    const float oldShare = easeInAndOut(progress), newShare = 1.0f - oldShare;

    drawStretchedImage(g, newArt.backdrop, window, newShare);
    drawStretchedImage(g, oldArt.backdrop, window, oldShare);
    drawBottomStrip(g, newArt.bottomStrip, window, newShare);
    drawBottomStrip(g, oldArt.bottomStrip, window, oldShare);
    drawRightStrip(g, newArt.rightStrip, window, newShare);
    drawRightStrip(g, oldArt.rightStrip, window, oldShare);
}

void BGAnimator::timerCallback()
{
    // A frame of the fade takes longer to paint than a tick lasts, so the ticks that were missed count too.
    const double nowMs = juce::Time::getMillisecondCounterHiRes();
    // 50 ms since the last tick make 3.125, so 3 ticks, and progress drops by 0.105.
    const double ticks = std::round((nowMs - std::exchange(lastTickMs, nowMs)) / tickMs);

    // The last step can end below 0, where easing has no real result; finish() sets 0 before the
    // repaint is served.
    progress = static_cast<float>(progress - progressPerTick * std::clamp(ticks, 1.0, mostTicksAtOnce));
    target.repaint();

    if (!isFading())
        finish();
}

void BGAnimator::finish()
{
    stopTimer();
    progress = 0.0f;
    oldArt = {};
    // Comes last, so that a callback which draws the band finds the new art alone.
    juce::NullCheckedInvocation::invoke(onFinished);
}

} // namespace velvane
