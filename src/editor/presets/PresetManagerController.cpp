/*
 * Moves preset data between files, messages and the sound, and keeps the library and the view in
 * step with it. A listed preset comes in through loadPreset, while an imported file or a Base64
 * message goes through applyPresetFile, which checks the bytes before it changes anything. Export
 * runs the other way, from the provider to a file. After the library lists its folders afresh, the
 * view must rebuild its rows, because they refer to presets by index.
 */
#include "editor/presets/PresetManagerController.h"

#include "files/FileReading.h"
#include "files/SafeFiles.h"

namespace velvane
{

namespace
{

using Browser = juce::FileBrowserComponent;

constexpr std::string_view rescanAllMessage = "p";
constexpr std::string_view rescanLastBankMessage = "r";

/** Not every dialog adds the extension, and without it the import dialog would not offer the file. Nobody
    was asked about replacing a file of the longer name, so such a file is left alone. */
juce::File withPresetExtension(const juce::File& chosen)
{
    // An existing file is one the dialog has already asked about. Otherwise "Lead.v2" keeps its
    // dot and gains the extension after it; if that name is taken, "Lead.v2 (2)" with the
    // extension is used.
    if (chosen.exists() || chosen.hasFileExtension(PresetLibrary::extension))
        return chosen;

    return chosen.getSiblingFile(chosen.getFileName() + "." + PresetLibrary::extension)
        .getNonexistentSibling();
}

} // namespace

// The view is built here from the provider's component and the library's current listing, so
// getComponent() must already return a component.
PresetManagerController::PresetManagerController(PresetDataProvider& dataProvider,
                                                 PresetLibrary& presetLibrary,
                                                 const PresetBrowserStyle& style)
    : provider(dataProvider), library(presetLibrary), view(library, *provider.getComponent(), *this, style)
{
}

void PresetManagerController::showCurrentPreset()
{
    // A restored state may have had the library list its banks afresh.
    if (view.isListingOld())
        view.showListing();
    view.selectBank(library.getCurrentPreset().bankIndex);
}

bool PresetManagerController::loadPreset(int bankIndex, int presetIndex)
{
    const auto state = library.loadPresetData(bankIndex, presetIndex);
    if (state == nullptr)
    {
        // The file has gone, or changed, since the list was made: the list is made again without it.
        const auto name = library.presetName(bankIndex, presetIndex);
        // The name had to be read before this, since the same two indexes may stand for another
        // preset in the new listing.
        rescanAndReselect();
        view.report("could not be loaded.", name);
        return false;
    }

    // The library's current preset is left to the caller: stepTo selects it before loading,
    // listItemClicked only after this has returned true.
    provider.setPresetData(state->getData(), state->getSize());
    provider.presetLoaded(bankName(bankIndex).hashCode(),
                          library.presetName(bankIndex, presetIndex).hashCode());
    return true;
}

void PresetManagerController::deletePreset(int bankIndex, int presetIndex)
{
    if (library.deletePresetFile(bankIndex, presetIndex))
        view.selectBank(bankIndex);
    else
        view.reportFailure("The preset could not be deleted.");
}

void PresetManagerController::importPreset()
{
    chooseFile("Import Preset", Browser::openMode,
               [this](const juce::File& file)
               {
                   // The size limit is applied while reading, and the bytes are parsed only if the
                   // read succeeded. Success closes the browser; failure closes it too, but leaves
                   // a notice with the file's name.
                   if (const auto bytes = readRegularFile(file, maxFileBytes::preset);
                       bytes && applyPresetFile(*bytes, file.getFileName()))
                       view.backgroundPlateClicked();
                   else
                       view.closeAndReport("could not be imported.", file.getFileName());
               });
}

void PresetManagerController::exportPreset()
{
    // The state is captured when the dialog opens, so changes made to the sound while it is open
    // do not reach the file.
    chooseFile("Export Preset", Browser::saveMode | Browser::warnAboutOverwriting,
               [this, bytes = writePresetFile(provider.getPresetData())](const juce::File& chosen)
               {
                   if (const auto file = withPresetExtension(chosen); !replaceFile(file, bytes))
                       view.reportFailure("could not be exported.", file.getFileName());
               });
}

void PresetManagerController::chooseFile(const juce::String& title, int flags,
                                         std::function<void(const juce::File&)> onChosen)
{
    // Never modal: the host may close the window meanwhile, and destroying the chooser then ends the dialog.
    fileChooser = std::make_unique<juce::FileChooser>(title, juce::File(),
                                                      juce::String("*.") + PresetLibrary::extension);
    fileChooser->launchAsync(flags | Browser::canSelectFiles,
                             [onChosen = std::move(onChosen)](const juce::FileChooser& chooser)
                             {
                                 if (const auto file = chooser.getResult(); file != juce::File())
                                     onChosen(file);
                             });
}

bool PresetManagerController::applyPresetFile(const juce::MemoryBlock& file, const juce::String& name)
{
    const auto state = PresetLibrary::parsePresetData(file.getData(), static_cast<int>(file.getSize()));
    if (state == nullptr)
        return false;

    provider.setPresetData(state->getData(), state->getSize());
    // The name must be in the library before the view refreshes, because the view reads it back
    // from there.
    library.setCurrentName(name);
    view.refreshCurrentPreset();
    return true;
}

// The message must not be null, as the comparisons measure its text. They compare characters, not
// pointers. Text that is not Base64 is ignored, and so are decoded bytes that are no preset.
void PresetManagerController::presetChangeReceived(const char* message)
{
    if (message == rescanAllMessage)
    {
        rescanAndReselect();
    }
    else if (message == rescanLastBankMessage)
    {
        library.rescanBank(view.getLastBank());
        view.selectBank(view.getLastBank());
    }
    else if (juce::MemoryOutputStream file; juce::Base64::convertFromBase64(file, message))
    {
        applyPresetFile(file.getMemoryBlock(), "** Imported **");
    }
}

void PresetManagerController::rescanAndReselect()
{
    library.relist();
    view.showListing();
}

void PresetManagerController::rescanPresets()
{
    // data() serves as a C string here because the view covers a whole literal, with its
    // terminating zero behind it.
    presetChangeReceived(rescanAllMessage.data());
}

juce::String PresetManagerController::bankName(int bankIndex) const
{
    const auto banks = library.getBanks();
    // Searches by the bank's own index, not its place in the list; an unknown index gives an empty
    // name.
    const auto bank = std::ranges::find(banks, bankIndex, &PresetBank::index);
    return bank != banks.end() ? bank->name : juce::String();
}

} // namespace velvane
