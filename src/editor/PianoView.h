#pragma once

// The little keyboard that lights the keys being played. The keys at rest are part of the window's
// background, so the view itself paints only the lit ones. Call showHeldKeys() at every tick.

#include "kit/AssetArchive.h"
#include "kit/MVBackground.h"

#include <bitset>
#include <span>

namespace velvane
{

class PianoView final : public juce::Component, public MVBackgroundElement
{
public:
    static constexpr int lowestNote = 24, highestNote = 96;

    void setup(AssetArchive& archive);

    /** Takes a velocity for each MIDI note, 0 for a key that is up, and repaints the keys that changed. */
    void showHeldKeys(std::span<const std::atomic<int>> heldVelocities);

    static juce::Rectangle<float> keyBounds(int note);

    void drawBackgroundImage(juce::Graphics& g, juce::Rectangle<float> area,
                             juce::Point<float> position) override;
    void paint(juce::Graphics& g) override;

private:
    bool isLit(int note) const { return litKeys[static_cast<size_t>(note)]; }
    void drawLitWhiteKey(juce::Graphics& g, int note) const;

    std::bitset<highestNote + 1> litKeys;
    juce::Image backgroundImage, whiteKeyImage, blackKeyImage, litWhiteKeyImage, litBlackKeyImage;
};

} // namespace velvane
