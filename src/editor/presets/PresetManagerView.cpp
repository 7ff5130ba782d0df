/*
 * Runs the open browser and the notices shown with it: it fills the bank and preset lists from the
 * library, and turns clicks into calls on the library and the delegate. Rows carry indexes into
 * the library's current listing, so selectBank and showListing rebuild them whenever that may have
 * changed. The view is open while it has a parent. revealButtonClicked adds it to the host and
 * starts the folder check, and backgroundPlateClicked undoes both.
 */
#include "editor/presets/PresetManagerView.h"

namespace velvane
{

namespace
{

constexpr const char* saveFailedText = "The preset could not be saved.";
constexpr const char* factoryPresetText = "A factory preset cannot be changed. Use Save As.";
constexpr const char* noPresetText = "This sound is not a preset yet. Use Save As.";

/** Soon enough for a user who turns from one window to the other. Each look asks the system once about
    each listed folder, and reads none. */
constexpr int folderCheckMs = 500;

/** The presets in the user's own sub-banks are safe from the delete button, like the factory's. */
bool isUserOwned(const PresetInfo& preset)
{
    // For "User Presets/Mine/Lead" the bank folder is "Mine" and its parent is "User Presets", so
    // the answer is false. For a writable "User Presets/Lead" the parent is the folder above "User
    // Presets", and the answer is true unless that has the same name.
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
    // Without a valid current preset no bank is chosen, and the preset list starts out empty.
    if (current.valid)
        selectBank(current.bankIndex);
}

void PresetManagerView::selectBank(int bankIndex)
{
    // Choosing the bank already shown still rebuilds its preset rows but keeps the scroll
    // position, which is how callers refresh after a save or a deletion. Another bank sends both
    // lists to the top.
    const bool sameBank = std::exchange(shownBank, bankIndex) == bankIndex;
    if (!sameBank)
    {
        bankList.setSelectedIndex(bankIndex);
        bankScroller.refreshContent(false);
    }

    const auto banks = library.getBanks();
    const auto* bank =
        juce::isPositiveAndBelow(bankIndex, banks.size()) ? &banks[static_cast<size_t>(bankIndex)] : nullptr;
    // Kept beside the index because a new listing may give the bank another one;
    // whereShownBankStands finds it again by this pair. An index out of range, such as -1, leaves
    // no bank and no preset rows.
    shownBankWritable = bank != nullptr && bank->writable;
    shownBankFolder = bank != nullptr ? bank->folder : juce::String();

    presetList.clear();
    if (bank != nullptr)
        for (const auto& preset : bank->presets)
            presetList.addItem(preset.name, preset.presetIndex, isUserOwned(preset));
    // Must follow the adding of rows, as the list's height comes from their number.
    presetScroller.refreshContent(sameBank);

    const auto current = library.getCurrentPreset();
    if (current.valid && current.bankIndex == bankIndex)
        presetList.setSelectedIndex(current.presetIndex);
    setCurrentPreset(current);
}

void PresetManagerView::refreshBanks(const PresetInfo& record)
{
    listBanks(library.getCurrentPreset().bankIndex);
    bankScroller.refreshContent(false);
    presetScroller.refreshContent(false);
    setCurrentPreset(record);
}

void PresetManagerView::showListing()
{
    // A row stands for an index into the listing, so every row is made anew: an old one would load or
    // delete whatever preset now has its index.
    const int bankIndex = whereShownBankStands();
    // Compared before selectBank overwrites shownBank. If bank 3 has become bank 2, it is found by
    // its folder and stays selected, but both lists scroll to the top because the index differs.
    const bool sameBank = bankIndex == shownBank;
    listBanks(bankIndex);
    bankScroller.refreshContent(sameBank);
    selectBank(bankIndex);
    // An open save panel holds a bank index of its own, which the new listing may have made stale.
    saveAs.setTargetBank(getLastBank());
}

void PresetManagerView::listBanks(int selectedBank)
{
    // Records which listing the rows are made from.
    listedAt = library.getListingCount();
    bankList.clear();
    for (const auto& bank : library.getBanks())
        bankList.addItem(bank.name, bank.index, false);
    bankList.setSelectedIndex(selectedBank);
}

int PresetManagerView::whereShownBankStands() const
{
    for (const auto& bank : library.getBanks())
        if (bank.writable == shownBankWritable && bank.folder == shownBankFolder)
            return bank.index;

    // The shown bank has gone, so fall back on the current preset's bank, or on -1 for none.
    const auto current = library.getCurrentPreset();
    return current.valid ? current.bankIndex : -1;
}

void PresetManagerView::refreshCurrentPreset()
{
    setCurrentPreset(library.getCurrentPreset());
    // After an import the sound comes from no row of the list, so none stays marked.
    presetList.setSelectedIndex(-1);
}

void PresetManagerView::reportFailure(const juce::String& message, const juce::String& fileName)
{
    // Opens the browser if it is closed, whereas report leaves it closed and puts the notice under
    // the bar. The message has to come last, since opening hides the notice when it has to be
    // fetched back from the host.
    if (getParentComponent() == nullptr)
        revealButtonClicked();
    notice.show(message, fileName);
}

void PresetManagerView::report(const juce::String& message, const juce::String& fileName)
{
    if (getParentComponent() == nullptr)
    {
        host.addChildComponent(notice);
        notice.setBounds(noticeBelowBar());
    }
    notice.show(message, fileName);
}

void PresetManagerView::closeAndReport(const juce::String& message, const juce::String& fileName)
{
    // Closing first leaves the view without a parent, which makes report place the notice under
    // the bar.
    backgroundPlateClicked();
    report(message, fileName);
}

void PresetManagerView::revealButtonClicked()
{
    // report may have lent the notice to the host. Its bounds are then in the host's coordinates,
    // and resized is called by hand because taking it back does not change this view's size.
    if (notice.getParentComponent() != this)
    {
        notice.hide();
        addChildComponent(notice);
        resized();
    }

    // Done before the view is added, so that it appears with fresh rows.
    delegate.rescanPresets();
    startTimer(folderCheckMs);
    background.setBounds(host.getLocalBounds());
    // Added before the view, so that it lies behind it.
    host.addAndMakeVisible(background);
    host.addAndMakeVisible(this);
}

void PresetManagerView::timerCallback()
{
    if (library.haveFoldersChanged())
        delegate.rescanPresets();
}

void PresetManagerView::backgroundPlateClicked()
{
    // The folders are watched only while the browser is open. The state kept for saving is dropped
    // here too, since closeSaveAs does not do that.
    stopTimer();
    saveAs.releaseState();
    closeSaveAs();
    removeChildComponent(&dialogue);
    host.removeChildComponent(this);
    host.removeChildComponent(&background);
}

void PresetManagerView::nextPresetRequested()
{
    if (canGoToNextPreset())
        stepTo(library.nextPosition());
}

void PresetManagerView::previousPresetRequested()
{
    if (canGoToPreviousPreset())
        stepTo(library.previousPosition());
}

void PresetManagerView::stepTo(std::optional<PresetPosition> position)
{
    // The library moves first, so that the next click gets past a preset that fails to load. It refuses
    // to move into an empty bank, and the present preset is then loaded again, if there is one.
    if (position)
        library.select(position->bankIndex, position->presetIndex);

    const auto target = library.getCurrentPreset();
    if (!target.valid)
        return;
    // The load below is given shownBank, which must therefore be the target's bank by then.
    if (target.bankIndex != shownBank)
        selectBank(target.bankIndex);
    // A failed load makes the listing anew, after which target's indexes may be out of date, so
    // target is used only on success.
    if (delegate.loadPreset(shownBank, target.presetIndex))
        setCurrentPreset(target);
}

void PresetManagerView::listItemClicked(PMList::Kind listKind, int index)
{
    if (listKind == PMList::Kind::banks)
    {
        // Selecting another bank scrolls this list to the top; putting the position back keeps the
        // clicked row where it was.
        const int position = bankScroller.getViewPositionY();
        selectBank(index);
        bankScroller.setViewPosition(0, position);
    }
    else if (delegate.loadPreset(shownBank, index))
    {
        // Unlike in stepTo, the library moves only after a successful load, so a click on a broken
        // preset does not select it.
        library.select(shownBank, index);
        setCurrentPreset(library.getCurrentPreset());
    }
}

void PresetManagerView::listItemButtonClicked(PMList::Kind listKind, int index)
{
    if (listKind != PMList::Kind::presets)
        return;

    notice.hide();
    const auto preset = library.getPreset(shownBank, index);
    pathAskedAbout = preset.path;
    dialogue.ask(shownBank, index, "Delete preset?", preset.name);
    addAndMakeVisible(dialogue);
}

// The two indexes that come back are ignored. If the path is no longer listed, positionOf gives
// nothing and no file is deleted.
void PresetManagerView::dialogueButtonClicked(PMModalDialogue::Answer answer, int, int)
{
    // The list may have been made anew while the question was open, and the preset's index changed.
    if (answer == PMModalDialogue::Answer::confirm)
        if (const auto position = library.positionOf(pathAskedAbout))
            delegate.deletePreset(position->bankIndex, position->presetIndex);
}

void PresetManagerView::saveClicked()
{
    notice.hide();

    // The state is fetched only once the current preset is known to be valid and writable.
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
    // The state is taken at the click, so later changes to the sound are not part of what gets
    // saved.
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
    // On failure the panel stays open under the notice for another try.
    if (!library.savePreset(state, name, bankIndex))
    {
        reportFailure(saveFailedText);
        return false;
    }

    closeSaveAs();
    // Goes to the bank saved into, if another was shown, and rebuilds its rows.
    selectBank(bankIndex);
    return true;
}

void PresetManagerView::closeSaveAs()
{
    // A notice about a failed try should not outlast the panel it belongs to.
    notice.hide();
    removeChildComponent(&saveAs);
}

} // namespace velvane
