/*
 * Keeps the window in step with the processor. A timer polls what changes all the time, such as
 * parameters, meters and held keys, while a change message refreshes every view at once. Both that
 * message and a pick from the piano list end in applyPianoLayout(), which cuts or fades to the
 * piano's art, dresses the controls and lays out the window.
 */
#include "editor/ElectricPianoAudioProcessorEditor.h"

#include "dsp/FastMath.h"

namespace velvane
{
namespace
{

/** Light enough for the kit's dark fallback drawings and for black captions. */
PianoEntry makeStandInPiano()
{
    PianoEntry piano;
    piano.backgroundColour = juce::Colour(0xffb4bcbf);
    piano.primaryColour = juce::Colour(0xffd9d4c7);
    piano.secondaryColour = juce::Colours::black;
    return piano;
}

} // namespace

void ElectricPianoAudioProcessorEditor::timerCallback()
{
    refreshParameterComponents(*this);
    // Taking the peak and clearing it is one step, so a peak that arrives in between is not lost.
    // Each tick thus shows the loudest moment since the last.
    meterLeft.showPeak(gainToDb(processor.outputPeaks[0].exchange(0.0f)));
    meterRight.showPeak(gainToDb(processor.outputPeaks[1].exchange(0.0f)));
    pianoView.showHeldKeys(processor.heldVelocities);
}

// The editor's constructor calls this too, with a null broadcaster, to fill the views for the
// first time.
void ElectricPianoAudioProcessorEditor::changeListenerCallback(juce::ChangeBroadcaster*)
{
    refreshParameterComponents(*this);
    presetController.showCurrentPreset();
    settingsPopup.showState();
    fxPanel.showState();
    cabSelector.showState();

    for (auto* view : modulators())
        view->showState();

    applyPianoLayout(Transition::cut);
}

void ElectricPianoAudioProcessorEditor::listItemSelected(MVList* list, MVListItem* item)
{
    // Must come before the layout, which looks up the piano by the processor's selected id.
    processor.selectPiano(item->value);
    applyPianoLayout(Transition::crossFade);
    list->hide();
}

const PianoEntry& ElectricPianoAudioProcessorEditor::currentPiano() const
{
    // Static, because the method returns a reference that has to outlive the call.
    static const PianoEntry standIn = makeStandInPiano();

    const auto* piano = processor.pianoLibrary.findById(processor.selectedPianoId);
    return piano != nullptr ? *piano : standIn;
}

void ElectricPianoAudioProcessorEditor::showSelectedPiano()
{
    const auto& entries = processor.pianoLibrary.getEntries();
    // If no entry has the id, find() stops at the end and the position is the number of entries,
    // one past the last.
    const auto position = std::ranges::find(entries, currentPiano().id, &PianoEntry::id) - entries.begin();

    pianoListButton.icon = {}; // a piano without a title picture must not wear the last one's
    pianoList.setSelectedIndex(static_cast<int>(position));
}

void ElectricPianoAudioProcessorEditor::applyPianoLayout(Transition transition)
{
    const auto& piano = currentPiano();
    showSelectedPiano();

    // Slot, skin and main control share one index, so all three lists must keep the same order.
    for (size_t i = 0; i < controlSlots.size(); ++i)
        controlSlots[i].applyLayout(piano.skins[i], *this, piano.secondaryColour, piano.fontSize);

    const BGAnimator::Art art{piano.imageLayer1, piano.imageLayer2, piano.imageLayer3, piano.primaryColour};
    if (transition == Transition::crossFade)
        bandAnimator.fadeTo(art);
    else
        bandAnimator.setState(art);

    // Called by hand, since the window's size stays the same. A new skin can change the size of a
    // knob, and the background has to be composed again in the new colours.
    resized();
}

juce::MemoryBlock ElectricPianoAudioProcessorEditor::getPresetData()
{
    juce::MemoryBlock state;
    processor.storeState(state, true);
    return state;
}

void ElectricPianoAudioProcessorEditor::setPresetData(const void* data, size_t size)
{
    processor.restoreState(data, static_cast<int>(size), true);
}

void ElectricPianoAudioProcessorEditor::presetLoaded(int, int)
{
    // A loaded preset is treated like a click on the plate behind the preset view.
    presetController.getView().backgroundPlateClicked();
}

} // namespace velvane
