#pragma once

// One line that says what went wrong. It lies above the rest of the browser, takes no clicks and leaves by
// itself.

#include <juce_gui_basics/juce_gui_basics.h>

namespace velvane
{

class PMNotice final : public juce::Component, private juce::Timer
{
public:
    PMNotice();

    /** The message, after the name of the file that it is about, if one is given. Where the line is too
        short for both, the name gives way in its middle, so that the message always shows whole. */
    void show(const juce::String& newMessage, const juce::String& newFileName = {});
    void hide();

    /** As it is shown, which keeps half the line's height free at either end. */
    juce::String getText() const;
    const juce::Font& getFont() const { return font; }

    void paint(juce::Graphics& g) override;

private:
    void timerCallback() override { hide(); }

    const juce::Font font;
    juce::String message, fileName;
};

} // namespace velvane
