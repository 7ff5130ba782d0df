/*
 * Draws a card with a title, a message and two buttons, and carries a pair of indices from the
 * question to the answer. The indices given to ask() go back to the delegate unchanged, so it need
 * not remember what was asked. The dialogue leaves its parent after an answer but does not delete
 * itself, so one object can serve again.
 */
#include "editor/presets/PMModalDialogue.h"

#include "editor/presets/BrowserArt.h"
#include "editor/presets/PMCard.h"

namespace velvane
{

namespace
{

constexpr float cardWidth = 250.0f, cardHeight = 120.0f;

// From the top left corner of the card.
const juce::Rectangle titleBounds{5, 10, 240, 20};
const juce::Rectangle messageBounds{5, 45, 240, 15};
// Cancel ends at 134 + 48 = 182, 10 before confirm, which in turn ends 10 short of the card's
// width of 250.
const juce::Rectangle cancelBounds{134, 86, 48, 24};
const juce::Rectangle confirmBounds{192, 86, 48, 24};

constexpr float titleFontHeight = 22.0f, messageFontHeight = 16.0f;

} // namespace

PMModalDialogue::PMModalDialogue(juce::Component& dialogueParent, Delegate& dialogueDelegate)
    : parent(dialogueParent), delegate(dialogueDelegate)
{
    confirmButton.setBrowserArt("confirm", this);
    cancelButton.setBrowserArt("cancel", this);
    addAndMakeVisible(confirmButton);
    addAndMakeVisible(cancelButton);

    const auto font = loadBrowserRegularFont();
    titleLabel.setFont(font.withHeight(titleFontHeight));
    messageLabel.setFont(font.withHeight(messageFontHeight));
    for (auto* label : {&titleLabel, &messageLabel})
    {
        label->setJustificationType(juce::Justification::centred);
        addAndMakeVisible(label);
    }
}

void PMModalDialogue::ask(int newBankIndex, int newPresetIndex, const juce::String& title,
                          const juce::String& message)
{
    bankIndex = newBankIndex;
    presetIndex = newPresetIndex;
    titleLabel.setText(title, juce::dontSendNotification);
    messageLabel.setText(message, juce::dontSendNotification);
}

void PMModalDialogue::paint(juce::Graphics& g)
{
    paintCard(g, getCard());
}

void PMModalDialogue::resized()
{
    // Uses the same card as paint(), so the children stay on it. In a window of 600 by 400 the
    // card starts at (175, 140) and the title at (180, 150).
    const auto origin = getCard().getPosition().toInt();
    titleLabel.setBounds(titleBounds + origin);
    messageLabel.setBounds(messageBounds + origin);
    cancelButton.setBounds(cancelBounds + origin);
    confirmButton.setBounds(confirmBounds + origin);
}

void PMModalDialogue::simpleButtonClicked(PMSimpleButton* button)
{
    delegate.dialogueButtonClicked(button == &confirmButton ? Answer::confirm : Answer::cancel, bankIndex,
                                   presetIndex);
    // The dialogue is still on show while the delegate hears the answer. The delegate must
    // therefore neither delete it nor put the next question from inside that call.
    parent.removeChildComponent(this);
}

juce::Rectangle<float> PMModalDialogue::getCard() const
{
    return getLocalBounds().toFloat().withSizeKeepingCentre(cardWidth, cardHeight);
}

} // namespace velvane
