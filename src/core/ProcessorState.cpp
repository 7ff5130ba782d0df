/*
 * Moves the processor's state into a StateBlob and back, for the host and for presets. A restore
 * puts the selections and settings back first, then the current preset, and the parameters last,
 * once the lock is released. A restored piano goes through selectPiano to loadPianoModel, and both
 * take stateMutex again while restoreState holds it, so the mutex must be recursive.
 */
#include "core/ElectricPianoAudioProcessor.h"

#include "core/StateBlob.h"

namespace velvane
{

void ElectricPianoAudioProcessor::storeState(juce::MemoryBlock& destination, bool forPreset)
{
    const std::scoped_lock lock(stateMutex);

    StateBlob state;
    // The copy checks no bounds: there may be at most numParameters parameters, in the order in
    // which restoreState indexes them.
    std::ranges::transform(getParameters(), state.parameters.begin(),
                           &juce::AudioProcessorParameter::getValue);
    state.pianoId = selectedPianoId;
    state.reverbIndex = reverb.presetIndex;
    state.cabinetIndex = cabinetStage.selectedIndex;
    state.roomIndex = roomStage.selectedIndex;
    state.settings = settings.store();
    if (!forPreset)
        state.currentPreset = presetLibrary.getCurrentHashes();
    state.appendTo(destination);
}

void ElectricPianoAudioProcessor::restoreState(const void* data, int size, bool fromPreset)
{
    std::unique_lock lock(stateMutex);

    StateBlob state;
    // Settings that short data does not reach then keep their current values, not those of a fresh
    // StateBlob.
    state.settings = settings.store();
    const int numParametersRead = state.readFrom(data, size);

    selectPiano(state.pianoId);
    reverb.selectPreset(state.reverbIndex);
    cabinetStage.select(state.cabinetIndex);
    roomStage.select(state.roomIndex);
    settings.restore(state.settings);

    // The preset may have been saved since the list was made, in another instance or another program.
    if (!fromPreset && state.currentPreset)
    {
        const auto [bank, preset] = *state.currentPreset;
        if (!presetLibrary.selectByHashes(bank, preset))
        {
            presetLibrary.rescan();
            presetLibrary.selectByHashes(bank, preset);
        }
    }

    // The host hears of each parameter, and may hold a lock of its own while it asks for the state.
    lock.unlock();
    for (int i = 0; i < numParametersRead; ++i)
        restoreHostParameter(*getParameters()[i], state.parameters[static_cast<size_t>(i)]);

    sendChangeMessage();
}

void ElectricPianoAudioProcessor::selectPiano(int id)
{
    const std::scoped_lock lock(stateMutex);

    // Recorded even when the library lacks the id, so a later store writes it again; no new model
    // is loaded then.
    selectedPianoId = id;
    if (const auto* entry = pianoLibrary.findById(id))
        loadPianoModel(entry->modelBlob);
}

void ElectricPianoAudioProcessor::loadPianoModel(const juce::MemoryBlock& blob)
{
    const std::scoped_lock lock(stateMutex);

    loadedPianoModel.load(blob.getData(), static_cast<int>(blob.getSize()));
    pianoModelHandOver.publish(loadedPianoModel.playable());
}

} // namespace velvane
