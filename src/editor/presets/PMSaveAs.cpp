/*
 * Asks for a preset's name and hands the state it was given to the delegate under that name.
 * prepare() and setTargetBank() both end in updateSaveState(), which offers either save or
 * overwrite, depending on whether the bank has the name. The state is held until the delegate
 * accepts it or the user cancels; while it is empty, save() does nothing.
 */
#include "editor/presets/PMSaveAs.h"

#include "editor/presets/BrowserArt.h"
#include "editor/presets/PMCard.h"
#include "kit/Drawing.h"

namespace velvane
{

namespace
{

constexpr int minNameLength = 2;

const juce::Colour fieldColour{0xffeeeeee};
const juce::Colour inkColour{0xff3d3d3d};

// An empty colour is transparent: the editor draws no ground of its own, and the rounded field
// from paint() shows through.
const std::pair<int, juce::Colour> nameInputColours[] = {
    {juce::TextEditor::backgroundColourId, {}},
    {juce::TextEditor::textColourId, inkColour},
    {juce::TextEditor::outlineColourId, {}},
    {juce::TextEditor::shadowColourId, {}},
    {juce::TextEditor::focusedOutlineColourId, {}},
    {juce::TextEditor::highlightColourId, inkColour},
    {juce::TextEditor::highlightedTextColourId, fieldColour},
    {juce::CaretComponent::caretColourId, inkColour},
};

// From the centre of the panel.
const juce::Rectangle cardBounds{-107.0f, -28.0f, 214.0f, 78.0f};
const juce::Rectangle captionBounds{-100.0f, -20.6f, 53.0f, 7.0f};
// Lies 7 in from either side of the card, which reaches from -107 to 107.
const juce::Rectangle fieldBounds{-100.0f, -9.6f, 200.0f, 24.0f};

constexpr float gapBelowField = 5.0f;
constexpr int buttonGap = 8;
constexpr float nameFontHeight = 18.0f;

} // namespace

PMSaveAs::PMSaveAs(Delegate& panelDelegate)
    : delegate(panelDelegate), captionImage(loadBrowserImage("caption_name"))
{
    cancelButton.setBrowserArt("cancel", this);
    saveButton.setBrowserArt("save", this);
    overwriteButton.setBrowserArt("overwrite", this);
    for (auto* button : {&cancelButton, &saveButton, &overwriteButton})
        addAndMakeVisible(button);

    // Text colour and font apply to text inserted later, so both are set before prepare() puts a
    // name in.
    for (const auto& [id, colour] : nameInputColours)
        nameInput.setColour(id, colour);
    nameInput.setFont(loadBrowserRegularFont().withHeight(nameFontHeight));
    nameInput.addListener(this);
    addAndMakeVisible(nameInput);
}

void PMSaveAs::prepare(juce::MemoryBlock newState, int newTargetBank, const juce::String& proposedName)
{
    state = std::move(newState);
    targetBank = newTargetBank;
    nameInput.setText(proposedName);
    // Called outright, since setText() reports no change when the field already holds that name,
    // though the bank may be another.
    updateSaveState();
}

void PMSaveAs::setTargetBank(int newTargetBank)
{
    targetBank = newTargetBank;
    updateSaveState();
}

void PMSaveAs::paint(juce::Graphics& g)
{
    const auto centre = getLocalBounds().toFloat().getCentre();

    paintCard(g, cardBounds + centre);
    g.setColour(fieldColour);
    g.fillRoundedRectangle(fieldBounds + centre, cardCornerRadius);
    drawStretchedImage(g, captionImage, captionBounds + centre);
}

void PMSaveAs::resized()
{
    const auto field = fieldBounds + getLocalBounds().toFloat().getCentre();
    nameInput.setBounds(field.toNearestInt());

    // In a panel of 600 by 400 the field ends at (400, 214.4), which puts the buttons' top right
    // corner at (400, 219).
    const auto corner = field.getBottomRight().translated(0.0f, gapBelowField).toInt();
    saveButton.setTopRightPosition(corner.x, corner.y);
    // Shares its place with save, as only one of the two is visible at a time.
    overwriteButton.setTopRightPosition(corner.x, corner.y);
    cancelButton.setTopRightPosition(saveButton.getX() - buttonGap, corner.y);
}

void PMSaveAs::simpleButtonClicked(PMSimpleButton* button)
{
    if (button == &saveButton)
        saveIfNameIsFree();
    else if (button == &overwriteButton)
        save();
    else
        cancel();
}

void PMSaveAs::updateSaveState()
{
    const auto name = nameInput.getText();
    const bool allowed = name.length() >= minNameLength && delegate.isPresetNameAllowed(name);
    // The bank is searched only for a name that is allowed. One that is too short or not allowed
    // leaves save visible but inactive.
    const bool taken = allowed && delegate.presetNameExists(targetBank, name);

    overwriteButton.setVisible(taken);
    saveButton.setVisible(!taken);
    saveButton.setActive(allowed && !taken);
}

void PMSaveAs::saveIfNameIsFree()
{
    // Another instance may have written a file of that name since the last key was pressed.
    updateSaveState();
    // If the name has been taken meanwhile, the panel stays open and now offers overwrite.
    if (saveButton.isActive())
        save();
}

// Does not look for an existing preset, since overwrite comes straight here. If the delegate
// returns false, the state is kept and the user can try again.
void PMSaveAs::save()
{
    // The field posts its keys, so a Return can still arrive after the panel has closed.
    if (!state.isEmpty() && delegate.saveAsConfirmed(targetBank, nameInput.getText(), state))
        releaseState();
}

void PMSaveAs::cancel()
{
    // Released before the delegate hears of it, so a late Return finds nothing to save.
    releaseState();
    delegate.saveAsCancelled();
}

} // namespace velvane
