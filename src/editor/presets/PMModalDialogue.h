#pragma once

// A question about one preset, to confirm or cancel. Call ask() and add it to the browser; it removes
// itself once it is answered.

#include "editor/presets/PMSimpleButton.h"

namespace velvane
{

class PMModalDialogue final : public juce::Component, private PMSimpleButton::Delegate
{
public:
    enum class Answer
    {
        cancel,
        confirm
    };

    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void dialogueButtonClicked(Answer answer, int bankIndex, int presetIndex) = 0;
    };

    PMModalDialogue(juce::Component& parent, Delegate& delegate);

    /** The two indices come back with the answer. */
    void ask(int newBankIndex, int newPresetIndex, const juce::String& title, const juce::String& message);

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void simpleButtonClicked(PMSimpleButton* button) override;
    juce::Rectangle<float> getCard() const;

    juce::Component& parent;
    Delegate& delegate;
    int bankIndex = -1, presetIndex = -1;

    juce::Label titleLabel, messageLabel;
    PMSimpleButton confirmButton{"Confirm"}, cancelButton{"Cancel"};
};

} // namespace velvane
