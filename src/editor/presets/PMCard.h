#pragma once

// The look that the name panel and the delete question share: a card over the dimmed browser.

#include <juce_graphics/juce_graphics.h>

namespace velvane
{

inline constexpr float cardCornerRadius = 4.0f;

inline void paintCard(juce::Graphics& g, juce::Rectangle<float> card)
{
    const juce::Colour dimColour{0xaa000000}, cardColour{0xff333333};

    g.fillAll(dimColour);
    g.setColour(cardColour);
    g.fillRoundedRectangle(card, cardCornerRadius);
}

} // namespace velvane
