#include "editor/presets/PMNotice.h"

#include "editor/presets/BrowserArt.h"

namespace velvane
{

namespace
{

const juce::Colour fillColour{0xffb23c28};
const juce::Colour textColour{0xffffffff};

constexpr float fontHeight = 14.0f;
constexpr int showForMs = 8000;

} // namespace

PMNotice::PMNotice() : font(loadBrowserSemiBoldFont().withHeight(fontHeight))
{
    setAlwaysOnTop(true);
    setInterceptsMouseClicks(false, false);
}

void PMNotice::show(const juce::String& newText)
{
    text = newText;
    setVisible(true);
    repaint();
    startTimer(showForMs);
}

void PMNotice::hide()
{
    stopTimer();
    setVisible(false);
}

void PMNotice::paint(juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    const float padding = area.getHeight();
    const auto pill = area.withSizeKeepingCentre(
        std::min(font.getStringWidthFloat(text) + padding, area.getWidth()), area.getHeight());

    g.setColour(fillColour);
    g.fillRoundedRectangle(pill, pill.getHeight() / 2.0f);
    g.setColour(textColour);
    g.setFont(font);
    g.drawText(text, pill, juce::Justification::centred);
}

} // namespace velvane
