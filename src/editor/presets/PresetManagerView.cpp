#include "editor/presets/PresetManagerView.h"

namespace velvane
{

namespace
{

constexpr const char* saveFailedText = "The preset could not be saved.";
constexpr const char* factoryPresetText = "A factory preset cannot be changed. Use Save As.";
constexpr const char* noPresetText = "This sound is not a preset yet. Use Save As.";

/** The presets in the user's own sub-banks are safe from the delete button, like the factory's. */
bool isUserOwned(const PresetInfo& preset)
{
    const auto bankFolder = juce::File(preset.path).getParentDirectory();
    return preset.writable && bankFolder.getParentDirectory().getFileName() != "User Presets";
}

} // namespace

PresetManagerView::PresetManagerView(PresetLibrary& presetLibrary, juce::Component& hostComponent,
                                     Delegate& viewDelegate, const PresetBrowserStyle& style)
    : library(presetLibrary), host(hostComponent), delegate(viewDelegate), revealButton(*this, style)
{
    loadImages();

    bankScroller.setList(bankList);
    presetScroller.setList(presetList);
    addAndMakeVisible(bankScroller);
    addAndMakeVisible(presetScroller);
    addAndMakeVisible(panel);
    addChildComponent(notice);

    const auto current = library.getCurrentPreset();
    refreshBanks(current);
    if (current.valid)
        selectBank(current.bankIndex);
}

void PresetManagerView::selectBank(int bankIndex)
{
    const bool sameBank = std::exchange(shownBank, bankIndex) == bankIndex;
    if (!sameBank)
    {
        bankList.setSelectedIndex(bankIndex);
        bankScroller.refreshContent(false);
    }

    presetList.clear();
    for (const auto& preset : presetsOf(bankIndex))
        presetList.addItem(preset.name, preset.presetIndex, isUserOwned(preset));
    presetScroller.refreshContent(sameBank);

    const auto current = library.getCurrentPreset();
    if (current.valid && current.bankIndex == bankIndex)
        presetList.setSelectedIndex(current.presetIndex);
    setCurrentPreset(current);
}

void PresetManagerView::refreshBanks(const PresetInfo& record)
{
    bankList.clear();
    for (const auto& bank : library.getBanks())
        bankList.addItem(bank.name, bank.index, false);
    bankList.setSelectedIndex(library.getCurrentPreset().bankIndex);

    bankScroller.refreshContent(false);
    presetScroller.refreshContent(false);
    setCurrentPreset(record);
}

void PresetManagerView::refreshCurrentPreset()
{
    setCurrentPreset(library.getCurrentPreset());
    presetList.setSelectedIndex(-1);
}

void PresetManagerView::reportFailure(const juce::String& message, const juce::String& fileName)
{
    if (getParentComponent() == nullptr)
        revealButtonClicked();
    notice.show(message, fileName);
}

void PresetManagerView::closeAndReport(const juce::String& message, const juce::String& fileName)
{
    backgroundPlateClicked();
    host.addChildComponent(notice);
    notice.setBounds(noticeBelowBar());
    notice.show(message, fileName);
}

std::vector<PresetInfo> PresetManagerView::presetsOf(int bankIndex) const
{
    for (auto& bank : library.getBanks())
        if (bank.index == bankIndex)
            return std::move(bank.presets);
    return {};
}

void PresetManagerView::revealButtonClicked()
{
    if (notice.getParentComponent() != this)
    {
        notice.hide();
        addChildComponent(notice);
        resized();
    }

    background.setBounds(host.getLocalBounds());
    host.addAndMakeVisible(background);
    host.addAndMakeVisible(this);
}

void PresetManagerView::backgroundPlateClicked()
{
    saveAs.releaseState();
    closeSaveAs();
    removeChildComponent(&dialogue);
    host.removeChildComponent(this);
    host.removeChildComponent(&background);
}

bool PresetManagerView::canGoToPreviousPreset() const
{
    const auto current = library.getCurrentPreset();
    return current.valid && (current.bankIndex > 0 || current.presetIndex > 0);
}

void PresetManagerView::nextPresetRequested()
{
    if (!canGoToNextPreset())
        return;

    const auto current = library.getCurrentPreset();
    if (current.presetIndex + 1 < std::ssize(presetsOf(current.bankIndex)))
        stepTo(current.bankIndex, current.presetIndex + 1);
    else
        stepTo(current.bankIndex + 1, 0);
}

void PresetManagerView::previousPresetRequested()
{
    if (!canGoToPreviousPreset())
        return;

    const auto current = library.getCurrentPreset();
    if (current.presetIndex > 0)
        stepTo(current.bankIndex, current.presetIndex - 1);
    else
        stepTo(current.bankIndex - 1, static_cast<int>(presetsOf(current.bankIndex - 1).size()) - 1);
}

void PresetManagerView::stepTo(int bankIndex, int presetIndex)
{
    // The library moves first, so that the next click gets past a preset that fails to load. It refuses
    // to move into an empty bank, and the present preset is then loaded again.
    library.select(bankIndex, presetIndex);

    const auto target = library.getCurrentPreset();
    if (target.bankIndex != shownBank)
        selectBank(target.bankIndex);
    if (delegate.loadPreset(shownBank, target.presetIndex))
        setCurrentPreset(target);
}

void PresetManagerView::listItemClicked(PMList::Kind listKind, int index)
{
    if (listKind == PMList::Kind::banks)
    {
        const int position = bankScroller.getViewPositionY();
        selectBank(index);
        bankScroller.setViewPosition(0, position);
    }
    else if (delegate.loadPreset(shownBank, index))
    {
        library.select(shownBank, index);
        setCurrentPreset(library.getCurrentPreset());
    }
}

void PresetManagerView::listItemButtonClicked(PMList::Kind listKind, int index)
{
    if (listKind != PMList::Kind::presets)
        return;

    notice.hide();
    dialogue.ask(shownBank, index, "Delete preset?", library.presetName(shownBank, index));
    addAndMakeVisible(dialogue);
}

void PresetManagerView::dialogueButtonClicked(PMModalDialogue::Answer answer, int bankIndex, int presetIndex)
{
    if (answer == PMModalDialogue::Answer::confirm)
        delegate.deletePreset(bankIndex, presetIndex);
}

void PresetManagerView::saveClicked()
{
    notice.hide();

    const auto current = library.getCurrentPreset();
    if (!current.valid)
        reportFailure(noPresetText);
    else if (!current.writable)
        reportFailure(factoryPresetText);
    else if (!library.overwritePreset(delegate.getCurrentState(), current.bankIndex, current.presetIndex))
        reportFailure(saveFailedText);

    // Saving lists the bank anew. Files that came or went meanwhile would leave rows naming other presets.
    selectBank(shownBank);
}

void PresetManagerView::saveAsClicked()
{
    notice.hide();
    saveAs.prepare(delegate.getCurrentState(), getLastBank(), library.getCurrentPreset().name);
    addAndMakeVisible(saveAs);
}

void PresetManagerView::importClicked()
{
    notice.hide();
    delegate.importPreset();
}

void PresetManagerView::exportClicked()
{
    notice.hide();
    delegate.exportPreset();
}

bool PresetManagerView::isPresetNameAllowed(const juce::String& name) const
{
    return PresetLibrary::isNameAllowed(name);
}

bool PresetManagerView::presetNameExists(int bankIndex, const juce::String& name) const
{
    return library.presetFileExists(name, bankIndex);
}

bool PresetManagerView::saveAsConfirmed(int bankIndex, const juce::String& name,
                                        const juce::MemoryBlock& state)
{
    if (!library.savePreset(state, name, bankIndex))
    {
        reportFailure(saveFailedText);
        return false;
    }

    closeSaveAs();
    selectBank(bankIndex);
    return true;
}

void PresetManagerView::closeSaveAs()
{
    notice.hide();
    removeChildComponent(&saveAs);
}

} // namespace velvane
