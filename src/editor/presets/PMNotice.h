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

    void show(const juce::String& newText);
    void hide();
    const juce::String& getText() const { return text; }

    void paint(juce::Graphics& g) override;

private:
    void timerCallback() override { hide(); }

    const juce::Font font;
    juce::String text;
};

} // namespace velvane
