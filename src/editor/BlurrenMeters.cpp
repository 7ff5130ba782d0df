/*
 * Turns a peak level in dB into a column of lamps that fills from the bottom. showPeak() moves the
 * level, and countLitSegments() compares it with a fixed threshold per segment. paint() uses the
 * same count, so the repaint test and the picture agree.
 */
#include "editor/BlurrenMeters.h"

#include "kit/Drawing.h"

namespace velvane
{
namespace
{

// Indexed by Lamp, as lampImages is, so both must keep the order of that enum.
constexpr std::array<juce::uint32, 4> lampColours{0xff55dd55, 0xffaaee55, 0xffff5555, 0xff202020};

constexpr float rangeDb = 100.0f;
constexpr float silenceDb = -99.9f, yellowAboveDb = -13.0f, redAboveDb = -2.0f;
constexpr float fallDbPerTick = 1.0f;

/** The square root gives most of the segments to the loud end. */
float thresholdDbOf(int segment)
{
    // Segment 0 gives -100 dB, segment 1 about -80.4, segment 20 about -12.3 and segment 25 about
    // -1.9.
    return std::sqrt(static_cast<float>(segment) / BlurrenMeters::segmentCount) * rangeDb - rangeDb;
}

} // namespace

void BlurrenMeters::setImages(float newSegmentSize, const juce::Image& green, const juce::Image& yellow,
                              const juce::Image& red, const juce::Image& unlit)
{
    segmentSize = newSegmentSize;
    lampImages = {green, yellow, red, unlit};
}

void BlurrenMeters::showPeak(float peakDb)
{
    const int litBefore = countLitSegments();
    level = std::max(level - fallDbPerTick, peakDb);

    if (countLitSegments() != litBefore)
        repaint();
}

int BlurrenMeters::countLitSegments() const
{
    int count = 0;
    // Thresholds rise with the segment, so the first one not passed ends the count. silenceDb only
    // raises that of segment 0.
    while (count < segmentCount && level > std::max(thresholdDbOf(count), silenceDb))
        ++count;
    return count;
}

void BlurrenMeters::paint(juce::Graphics& g)
{
    const float travel = static_cast<float>(getHeight()) - segmentSize;
    const int numLit = countLitSegments();

    for (int segment = 0; segment < segmentCount; ++segment)
    {
        // Segment 0 sits at the bottom and the last at y = 0. With a height of 106 and lamps of 4,
        // they are 4.08 apart.
        const float y = travel - travel * static_cast<float>(segment) / (segmentCount - 1);
        drawSegment(g, {0.0f, y, segmentSize, segmentSize},
                    segment < numLit ? litLampOf(segment) : unlitLamp);
    }
}

BlurrenMeters::Lamp BlurrenMeters::litLampOf(int segment)
{
    // A lamp's colour hangs on its place, not on the level: 0 to 19 are green, 20 to 24 yellow and
    // 25 red.
    const float thresholdDb = thresholdDbOf(segment);
    if (thresholdDb > redAboveDb)
        return redLamp;
    return thresholdDb > yellowAboveDb ? yellowLamp : greenLamp;
}

void BlurrenMeters::drawSegment(juce::Graphics& g, juce::Rectangle<float> area, Lamp lamp) const
{
    if (lampImages[greenLamp].isValid())
    {
        drawStretchedImage(g, lampImages[lamp], area);
        return;
    }
    g.setColour(juce::Colour(lampColours[lamp]));
    g.fillRect(area);
}

} // namespace velvane
