#pragma once

// Asks for the name of a new preset. prepare() hands it the state to save, which it holds until that is
// saved or the user gives up. The overwrite button takes the save button's place while the name is taken.

#include "editor/presets/PMSimpleButton.h"

namespace velvane
{

class PMTextInput final : public juce::TextEditor
{
};

class PMSaveAs final : public juce::Component,
                       private PMSimpleButton::Delegate,
                       private juce::TextEditor::Listener
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual bool isPresetNameAllowed(const juce::String& name) const = 0;
        virtual bool presetNameExists(int bankIndex, const juce::String& name) const = 0;
        virtual void saveAsCancelled() = 0;

        /** False when nothing was saved; the panel then keeps its name and state for another try. */
        virtual bool saveAsConfirmed(int bankIndex, const juce::String& name,
                                     const juce::MemoryBlock& state) = 0;
    };

    explicit PMSaveAs(Delegate& delegate);

    void prepare(juce::MemoryBlock newState, int newTargetBank, const juce::String& proposedName);
    void releaseState() { state.reset(); }

    /** For when the banks have been listed afresh meanwhile. */
    void setTargetBank(int newTargetBank);

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void simpleButtonClicked(PMSimpleButton* button) override;
    void textEditorTextChanged(juce::TextEditor&) override { updateSaveState(); }
    void textEditorReturnKeyPressed(juce::TextEditor&) override { saveIfNameIsFree(); }
    void textEditorEscapeKeyPressed(juce::TextEditor&) override { cancel(); }

    void updateSaveState();
    void saveIfNameIsFree();
    void save();
    void cancel();

    Delegate& delegate;
    juce::MemoryBlock state;
    int targetBank = -1;

    const juce::Image captionImage;
    PMTextInput nameInput;
    PMSimpleButton cancelButton{"Cancel"}, saveButton{"Save"}, overwriteButton{"Overwrite"};
};

} // namespace velvane
