/*
 * Shows a message on a rounded pill and hides it after eight seconds. The message and the file
 * name are stored apart, and the line is put together again at each paint, so it fits the present
 * width.
 */
#include "editor/presets/PMNotice.h"

#include "editor/presets/BrowserArt.h"

namespace velvane
{

namespace
{

const juce::Colour fillColour{0xffb23c28};
const juce::Colour textColour{0xffffffff};

constexpr juce::juce_wchar ellipsis = 0x2026;

constexpr float fontHeight = 14.0f;
constexpr int showForMs = 8000;

} // namespace

PMNotice::PMNotice() : font(loadBrowserSemiBoldFont().withHeight(fontHeight))
{
    setAlwaysOnTop(true);
    setInterceptsMouseClicks(false, false);
}

void PMNotice::show(const juce::String& newMessage, const juce::String& newFileName)
{
    message = newMessage;
    fileName = newFileName;
    setVisible(true);
    repaint();
    // Starting a running timer begins its count again, so a second message gets its full time.
    startTimer(showForMs);
}

void PMNotice::hide()
{
    stopTimer();
    setVisible(false);
}

juce::String PMNotice::getText() const
{
    // The start of a file's name tells which it is, and its end what kind.
    const auto line = [this](int kept)
    {
        // An odd character goes to the start: of "abcdefghij" with 5 kept, (5 + 1) / 2 = 3 and 5 /
        // 2 = 2 remain, "abc" and "ij" around the ellipsis.
        const int length = fileName.length();
        const auto name = kept == length
                              ? fileName
                              : fileName.substring(0, (kept + 1) / 2) + juce::String::charToString(ellipsis) +
                                    fileName.substring(length - kept / 2);
        return name.isEmpty() ? message : name + " " + message;
    };

    const auto room = static_cast<float>(getWidth() - getHeight());
    int kept = fileName.length();
    // Ends at 0 at the latest, when a given name has shrunk to the ellipsis alone.
    while (kept > 0 && font.getStringWidthFloat(line(kept)) > room)
        --kept;
    return line(kept);
}

void PMNotice::paint(juce::Graphics& g)
{
    const auto text = getText();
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
