/*
 * Drives the preset browser as a user would, by clicks, keys and file dialogs, and checks the
 * preset files, the sound, the lists and the notices that result. A test opens the window, then
 * the browser, and often tells sounds apart by their bass, which starts at 0.125. Presets made
 * before the window opens are there to be listed; one added under User Presets afterwards shows
 * how the browser copes with a folder that has changed.
 */
#include "editor/presets/BrowserFixture.h"
#include "support/Components.h"
#include "support/Mouse.h"

#if JUCE_LINUX
#include "support/FullDisk.h"
#endif

namespace velvane::test
{
namespace
{

constexpr const char* saveFailed = "The preset could not be saved.";
constexpr const char* exportFailed = "Sound.velvanepreset could not be exported.";

/** Permissions do not stop root, but a folder with something in it stops anyone. */
void block(const juce::File& file)
{
    // The file goes first because a folder is to take over its path. Creating the child makes that
    // folder too, and a file can no longer be written there.
    file.deleteFile();
    file.getChildFile("in the way").create();
}

TEST_F(PresetBrowserWithDialogs, ASoundSurvivesSavingLoadingExportingDeletingAndImporting)
{
    openWindow();
    // The fixed seed gives the same sound in each run. The values are 0 or 1, the ends of the
    // normalised range, which stepped parameters can hold as well.
    juce::Random random(7);
    for (auto* parameter : processor->getParameters())
        parameter->setValueNotifyingHost(static_cast<float>(random.nextInt(2)));
    const auto sound = state();

    openBrowser();
    saveAs("My Sound");
    EXPECT_EQ(nameField(), nullptr);
    // Square brackets mark the selected entry, so saving selects both the new bank and the new
    // preset.
    EXPECT_EQ(banks(), "Standard, Ballad, [User Presets]");
    EXPECT_EQ(presets(), "[My Sound]");
    click(*window, {0, 0});

    press("Previous");
    EXPECT_EQ(barText(), "Slow");
    // Unless the sound really changes here, the equality after loading would prove nothing.
    EXPECT_NE(state(), sound);
    openBrowser();
    clickOn(row("User Presets"));
    clickOn(row("My Sound"));
    EXPECT_EQ(state(), sound);

    openBrowser();
    press("Export");
    EXPECT_EQ(dialog()->getName(), "Export Preset");
    choose(presetFile("Sent"));
    EXPECT_EQ(data.read("Sent.velvanepreset"), writePresetFile(sound));

    press("Delete");
    press("Confirm");
    EXPECT_EQ(presets(), "");
    EXPECT_FALSE(presetFile("User Presets/My Sound").exists());
    EXPECT_EQ(notice(), "");

    // The sound held just zeros and ones, so a bass of 0.5 surely differs from it and the import
    // has something to restore.
    setBass(0.5f);
    press("Import");
    EXPECT_EQ(dialog()->getName(), "Import Preset");
    choose(presetFile("Sent"));
    EXPECT_EQ(state(), sound);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(barText(), "Sent");
    // An imported sound has no place in the list, so there is nothing to step from and both arrows
    // are off.
    EXPECT_FALSE(bar().getPreset().valid || button("Previous")->isActive() || button("Next")->isActive());
}

TEST_F(PresetBrowser, OffersToOverwriteWheneverANameIsTakenAndNothingForARefusedName)
{
    addPreset("User Presets/Warm", 0.5f);
    // Listed as MySound, without the dot, so both spellings lead to this one file.
    addPreset("User Presets/My.Sound", 0.5f);
    // The contents are no preset, yet the file takes the name, so Overwrite must be offered here
    // too.
    data.writeText("User Presets/Unlisted.velvanepreset", "no preset");
    openWindow();
    openBrowser();
    press("Save As");
    EXPECT_EQ(nameField()->getText(), "Vintage Clean");

    // Sums up the buttons in one word, so that a name offering both or neither fails as well. Save
    // is looked for within the field's own panel, because the browser has another Save button.
    const auto offer = [&]() -> std::string
    {
        auto* const panel = nameField()->getParentComponent();
        if (const auto* save = button("Save", panel))
            return button("Overwrite") != nullptr ? "both" : save->isActive() ? "save" : "nothing";
        return button("Overwrite") != nullptr ? "overwrite" : "no button";
    };

    // One character is too short, even one of two bytes. The answer for "warm" depends on whether
    // the file system tells capitals apart. The two longest names show the upper limit in bytes:
    // 120 characters of two bytes and one more make 241, and the extension's 14 bring that to 255,
    // the longest file name many systems take; 121 of them would make 256.
    const std::pair<juce::String, const char*> offers[] = {
        {"Wa", "save"},
        {"Warm", "overwrite"},
        {"warm", presetFile("User Presets/warm").exists() ? "overwrite" : "save"},
        {"My.Sound", "overwrite"},
        {"MySound", "overwrite"},
        {"Unlisted", "overwrite"},
        {"W", "nothing"},
        {juce::CharPointer_UTF8("\xc3\xa9"), "nothing"},
        {"../Warm", "nothing"},
        {"NUL", "nothing"},
        {"..", "nothing"},
        {"...", "nothing"},
        {"  ", "nothing"},
        {". .", "nothing"},
        {juce::CharPointer_UTF8("\xe2\x80\xaeSong"), "nothing"},
        {juce::CharPointer_UTF8("\xe2\x80\x8fLate"), "nothing"},
        {"Late...", "save"},
        {juce::String::repeatedString(juce::CharPointer_UTF8("\xce\xb1"), 120) + "a", "save"},
        {juce::String::repeatedString(juce::CharPointer_UTF8("\xce\xb1"), 121), "nothing"}};
    for (const auto& [name, expected] : offers)
    {
        typeName(name);
        EXPECT_EQ(offer(), expected) << name;
    }
}

// The focus order holds the name field alone, so Tab has no other stop while a name is being
// typed.
TEST_F(PresetBrowser, NothingCompetesWithTheNameFieldForTheKeyboard)
{
    openWindow();
    openBrowser();
    press("Save As");
    EXPECT_EQ(juce::KeyboardFocusTraverser().getAllComponents(window.get()),
              std::vector<juce::Component*>{nameField()});
}

TEST_F(PresetBrowser, OnlyTheOverwriteButtonReplacesAFile)
{
    addPreset("User Presets/Warm", 0.5f);
    openWindow();
    openBrowser();
    press("Save As");

    typeName("Warm");
    // Return stands for Save and not for Overwrite, so with a taken name it leaves the file at
    // 0.5.
    pressKey(juce::KeyPress::returnKey);
    EXPECT_EQ(bassIn("User Presets/Warm"), 0.5f);

    typeName("Late");
    addPreset("User Presets/Late", 0.5f); // by another instance
    // The name was free when it was typed, so saving has to look at the disk again, and offer
    // Overwrite instead of replacing the 0.5.
    press("Save");
    EXPECT_EQ(bassIn("User Presets/Late"), 0.5f);

    press("Overwrite");
    EXPECT_EQ(bassIn("User Presets/Late"), 0.125f);
    EXPECT_EQ(presets(), "[Late], Warm");
}

TEST_F(PresetBrowser, OverwritingAListedNameReplacesTheFileBehindIt)
{
    addPreset("User Presets/My.Sound", 0.5f);
    openWindow();
    openBrowser();
    press("Save As");

    typeName("MySound");
    press("Overwrite");
    EXPECT_EQ(bassIn("User Presets/My.Sound"), 0.125f);
    // A single entry shows that no second file called MySound was made beside My.Sound.
    EXPECT_EQ(presets(), "[MySound]");
}

TEST_F(PresetBrowser, GivingUpOnANameSavesNothing)
{
    openWindow();
    openBrowser();

    // The first two ways leave the browser open for the next round. The third closes it with a
    // click outside and has to open it again.
    const std::function<void()> waysOut[] = {
        [&] { press("Cancel"); }, [&] { pressKey(juce::KeyPress::escapeKey); },
        [&]
        {
            // This Return is delivered after the click.
            nameField()->keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
            click(*window, {0, 0});
            openBrowser();
        }};
    for (const auto& giveUp : waysOut)
    {
        press("Save As");
        typeName("Never");
        giveUp();
        EXPECT_EQ(nameField(), nullptr);
        EXPECT_EQ(notice(), "");
        // A folder left behind would betray a save that had begun.
        EXPECT_FALSE(data.file("User Presets").exists());
    }
}

TEST_F(PresetBrowser, AFailedSaveAsSaysSoAndKeepsItsNameAndStateForAnotherTry)
{
    const auto obstacle = data.writeText("User Presets", "a file where the folder belongs");
    openWindow();
    openBrowser();

    saveAs("Keeper");
    EXPECT_EQ(notice(), saveFailed);
    ASSERT_NE(nameField(), nullptr);
    EXPECT_EQ(barText(), "Vintage Clean");

    // The sound changes between the two tries, yet the second one writes 0.125: the state to save
    // was taken no later than the first try.
    setBass(1.0f);
    obstacle.deleteFile();
    pressKey(juce::KeyPress::returnKey);
    EXPECT_EQ(bassIn("User Presets/Keeper"), 0.125f);
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(nameField(), nullptr);
}

TEST_F(PresetBrowser, SaveOverwritesTheCurrentPresetsOwnFileOrSaysWhyNot)
{
    // The leading numbers belong to the path but not to the rows, which read Live and Opener.
    const auto file = addPreset("User Presets/01_Live/05_Opener", 0.5f);
    openWindow();
    openBrowser();

    setBass(1.0f);
    press("Save");
    EXPECT_EQ(notice(), "A factory preset cannot be changed. Use Save As.");
    EXPECT_EQ(bassIn("Factory Presets/01_Standard/01_Vintage Clean"), 0.125f);

    clickOn(row("Live"));
    clickOn(row("Opener"));
    setBass(0.75f);
    openBrowser();
    press("Save");
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(bassIn("User Presets/01_Live/05_Opener"), 0.75f);
    // One file means that the save went back to the numbered path, with neither a second Opener
    // nor a leftover of the writing beside it.
    EXPECT_EQ(file.getParentDirectory().getNumberOfChildFiles(juce::File::findFiles), 1);
    EXPECT_EQ(presets(), "[Opener]"); // as the next session lists it, or a project would lose it

    block(file);
    press("Save");
    EXPECT_EQ(notice(), saveFailed);
}

TEST_F(PresetBrowser, RowsStillNameTheirPresetsAfterSaveFindsNewFiles)
{
    openWindow();
    openBrowser();
    saveAs("Mine");

    // Comes before Mine in the list and pushes it from the first row to the second, so the
    // selection must follow the preset and not the row number.
    addPreset("User Presets/Another", 0.5f);
    press("Save");
    EXPECT_EQ(presets(), "Another, [Mine]");
}

TEST_F(PresetBrowserWithDialogs, SaveAfterAnImportLeavesAPresetOfThatNameAlone)
{
    addPreset("User Presets/Warm", 0.5f);
    openWindow();
    openBrowser();
    clickOn(row("User Presets"));
    clickOn(row("Warm"));

    openBrowser();
    press("Import");
    // The same name as the listed preset, but another file and another sound. A save that went by
    // the name would write 1.0 over the 0.5 in User Presets.
    choose(addPreset("Downloads/Warm", 1.0f));
    ASSERT_EQ(bass(), 1.0f);

    openBrowser();
    press("Save");
    EXPECT_EQ(bassIn("User Presets/Warm"), 0.5f);
    EXPECT_EQ(notice(), "This sound is not a preset yet. Use Save As.");
}

TEST_F(PresetBrowser, DeletesOnlyFromTheUsersOwnFolderAndOnlyWhenConfirmed)
{
    addPreset("User Presets/01_Live/01_Opener", 0.5f);
    addPreset("User Presets/First", 0.5f);
    const auto second = addPreset("User Presets/Second", 0.5f);
    const auto third = addPreset("User Presets/Third", 0.5f);
    openWindow();
    openBrowser();
    // The browser starts in a factory bank and then shows a subfolder of the user's presets;
    // neither offers to delete.
    EXPECT_EQ(button("Delete"), nullptr);
    clickOn(row("Live"));
    EXPECT_EQ(button("Delete"), nullptr);

    clickOn(row("User Presets"));
    press("Delete", &row("Second"));
    const auto labels = findAll<juce::Label>(*view());
    EXPECT_EQ(labels.at(0)->getText() + " " + labels.at(1)->getText(), "Delete preset? Second");
    press("Cancel");
    EXPECT_TRUE(second.exists());

    press("Delete", &row("Second"));
    press("Confirm");
    EXPECT_FALSE(second.exists());
    EXPECT_EQ(presets(), "First, Third");

    clickOn(row("Third"));
    openBrowser();
    // The row was listed before this and now stands for a path that holds a full folder. The
    // deletion fails and the row stays, but the current preset no longer counts as valid.
    block(third);
    press("Delete", &row("Third"));
    press("Confirm");
    EXPECT_EQ(notice(), "The preset could not be deleted.");
    EXPECT_EQ(presets(), "First, [Third]");
    EXPECT_FALSE(processor->presetLibrary.getCurrentPreset().valid);
}

// A real MIDI file with one note, from tick 0 to tick 480, so that the import meets a file of
// another kind and not mere noise.
juce::MemoryBlock midiFile()
{
    juce::MidiMessageSequence track;
    track.addEvent(juce::MidiMessage::noteOn(1, 60, 0.8f), 0);
    track.addEvent(juce::MidiMessage::noteOff(1, 60), 480);
    juce::MidiFile song;
    song.addTrack(track);

    juce::MemoryOutputStream bytes;
    song.writeTo(bytes);
    return bytes.getMemoryBlock();
}

TEST_F(PresetBrowserWithDialogs, ImportingWhatIsNoPresetChangesNothingAndSaysSo)
{
    openWindow();
    const auto before = state();

    openBrowser();
    press("Import");
    cancelDialog();
    ASSERT_NE(view(), nullptr);

    // One byte short of a whole preset. Its bass of 1.0 differs from the current 0.125, so loading
    // it all the same would show in the state.
    auto cut = presetFileWith(1.0f);
    cut.setSize(cut.getSize() - 1);
    for (const auto& file : {data.write("Song.mid", midiFile()), data.write("cut.velvanepreset", cut),
                             data.writeText("text.velvanepreset", "Hello")})
    {
        press("Import");
        choose(file);
        EXPECT_EQ(view(), nullptr);
        EXPECT_EQ(notice(), (file.getFileName() + " could not be imported.").toStdString());
        EXPECT_EQ(state(), before);
        EXPECT_EQ(barText(), "Vintage Clean");

        // Opening the browser clears the notice, so the next round cannot pass on the strength of
        // an old one.
        openBrowser();
        EXPECT_EQ(notice(), "");
    }
}

TEST_F(PresetBrowserWithDialogs, ANoticeShortensAFilesNameInItsMiddleAndSaysAllTheRest)
{
    const juce::String name = "A preset that a friend sent, renamed twice over.velvanepreset";
    const auto obstacle = data.writeText("Out", "a file where the folder belongs");
    openWindow();
    openBrowser();

    // The one shows within the browser, the other below the preset bar once the browser has closed.
    const std::tuple<const char*, juce::File, juce::String> failures[] = {
        {"Export", data.file("Out/" + name), " could not be exported."},
        {"Import", data.writeText(name, "Hello"), " could not be imported."},
    };
    for (const auto& [button, file, message] : failures)
    {
        press(button);
        choose(file);
        const juce::String shown = notice();
        // What stands before the ellipsis must begin the name, and what follows it, less the
        // message, must end the name. A position above 0 means that some of the beginning is left.
        const auto ellipsis = shown.indexOfChar(0x2026);
        ASSERT_GT(ellipsis, 0) << shown;
        EXPECT_TRUE(name.startsWith(shown.substring(0, ellipsis)));
        EXPECT_TRUE(shown.endsWith(message));
        EXPECT_TRUE(name.endsWith(shown.substring(ellipsis + 1).dropLastCharacters(message.length())));
        EXPECT_TRUE(noticeFits()) << shown;
    }
}

TEST_F(PresetBrowserWithDialogs, ExportReplacesOnlyTheFileThatWasChosen)
{
    const auto older = data.writeText("Out/Sound.velvanepreset", juce::String::repeatedString("old", 1000));
    openWindow();
    openBrowser();

    press("Export");
    choose(older);
    // The old text took 3000 bytes, so this size shows that none of it is left behind the preset.
    EXPECT_EQ(older.getSize(), 716);

    setBass(1.0f);
    press("Export");
    // Chosen without its extension, this is not the file that exists. Sound.velvanepreset
    // therefore keeps its 0.125 and the export moves on to a free name.
    choose(data.file("Out/Sound"));
    EXPECT_EQ(bassIn("Out/Sound"), 0.125f);
    EXPECT_EQ(bassIn("Out/Sound(2)"), 1.0f);
    EXPECT_EQ(notice(), "");
}

TEST_F(PresetBrowserWithDialogs, AFailedExportSaysSoEvenWhenTheBrowserHasClosed)
{
    const auto obstacle = data.writeText("Out", "a file where the folder belongs");
    openWindow();
    openBrowser();

    press("Export");
    // Closes the browser under the open dialog, so the notice has to appear without it.
    view()->backgroundPlateClicked();
    choose(presetFile("Out/Sound"));
    EXPECT_EQ(notice(), exportFailed);
    EXPECT_EQ(obstacle.loadFileAsString(), "a file where the folder belongs");
}

#if JUCE_LINUX
TEST_F(PresetBrowserWithDialogs, AnExportThatFailsHalfWayLeavesTheOldFileIntact)
{
    const auto older = addPreset("Out/Sound", 0.5f);
    openWindow();
    openBrowser();
    press("Export");
    {
        // Lives in this block alone, so that it is gone before the old file is read back.
        const FullDisk fullDisk;
        choose(older);
    }
    EXPECT_EQ(notice(), exportFailed);
    EXPECT_EQ(bassIn("Out/Sound"), 0.5f);
}
#endif

TEST_F(PresetBrowserWithDialogs, TheWindowMayCloseWhileADialogIsOpen)
{
    for (const auto* name : {"Import", "Export"})
    {
        openWindow();
        openBrowser();
        press(name);
        ASSERT_NE(dialog(), nullptr);

        // Destroys the window first and then runs the waiting messages, so that a dialog's answer
        // to a closed window would come to light here.
        window.reset();
        deliverMessages();
        EXPECT_EQ(dialog(), nullptr);
    }
}

} // namespace
} // namespace velvane::test
