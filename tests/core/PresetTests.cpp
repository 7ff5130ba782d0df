/*
 * Exercises the preset library against real files in a scratch data folder, then the finding of
 * data folders and the reading and writing of settings. The fixture fills the folder with presets
 * and rescans, so a test starts from a known list of four banks. Tests then act on the library by
 * bank and preset index and compare its list and its selection, both turned into short texts, with
 * what lies on disk. Indexes hold only until the next save, deletion or relisting, since each of
 * these can move the entries behind them.
 */
#include "core/ElectricPianoAudioProcessor.h"
#include "core/PresetLibrary.h"
#include "files/SettingsFile.h"
#include "support/Diagnostics.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
#include "support/FullDisk.h"
#endif

namespace velvane
{
namespace
{

using namespace test;

// States made with different ids differ in their bytes, so a test can tell which save a file came
// from.
juce::MemoryBlock stateWithId(int pianoId)
{
    StateBlob state;
    state.pianoId = pianoId;
    return blobOf(state);
}

// Writes the whole list as one line in library order, a star marking a writable bank. The bank
// Live with two presets becomes "Live*:Opener,Encore,", so one comparison covers names, order and
// write access.
juce::String listingOf(const PresetLibrary& library)
{
    juce::String text;
    for (const auto& bank : library.getBanks())
    {
        text << bank.name << (bank.writable ? "*:" : ":");
        for (const auto& preset : bank.presets)
            text << preset.name << ",";
    }
    return text;
}

class Presets : public testing::Test
{
protected:
    // Places in the sorted list, where bank 1 is Soft Keys. The user's root folder comes after its
    // own subfolders. A test that adds a folder shifts these numbers and can't go on using them.
    static constexpr int standardBank = 0, liveBank = 2, userBank = 3;

    Presets()
    {
        // The paths are deliberately out of order: Bright is written before Warm and a_b before Z,
        // so the expected listing shows that the library sorts by file name.
        for (const juce::String path :
             {"Factory Presets/01_Standard/02_Bright", "Factory Presets/01_Standard/01_Warm",
              "Factory Presets/02_Soft Keys/Plain", "User Presets/1_Live/1_Opener",
              "User Presets/1_Live/2_Encore", "User Presets/a_b", "User Presets/Z"})
            data.write(path + ".velvanepreset", presetFileOf());

        // One file has the right extension and the wrong content, the next the right content and
        // the wrong extension. Neither may show up in a listing.
        data.writeText("User Presets/Foreign.velvanepreset", "not a preset at all");
        data.write("User Presets/Other.txt", presetFileOf());
        // The library is a member and so was constructed before this body wrote any file. Without
        // another scan it would not know the presets.
        library.rescan();
    }

    juce::String listing() const { return listingOf(library); }

    // Gives the name and, only if the preset has a place in the list, its indexes. "Encore 2/0" is
    // thus a listed preset, while a bare "Encore" is a name that the library remembers without a
    // place.
    juce::String current() const
    {
        const auto preset = library.getCurrentPreset();
        return preset.name +
               (preset.valid ? juce::String::formatted(" %d/%d", preset.bankIndex, preset.presetIndex) : "");
    }

    // Counts from two levels above the data folder, folders included, so that a file written
    // outside the preset folders, or a temporary one left behind, changes the number.
    int countFiles() const
    {
        return data.file("../..").findChildFiles(juce::File::findFilesAndDirectories, true).size();
    }

    // Must stay above the library: members are constructed in order of declaration, and the
    // library looks up its two folders inside this one. It also outlives the library.
    const ScratchDataFolder data;
    PresetLibrary library{"Factory Presets", "User Presets"};
};

TEST(PresetFile, HasAFixedHeaderAndAcceptsOnlyWhatMatchesIt)
{
    const auto good = writePresetFile({"abcd", 4});
    // The last word of the header is the size of the whole file, low byte first: 0x14 is 20, that
    // is 16 bytes of header and 4 of state.
    EXPECT_EQ(hexOf(good), "76736f4d 64623951 00000001 14000000 61626364");

    const auto withByte = [&good](int offset, char value)
    {
        auto file = good;
        file[offset] = value;
        return file;
    };
    // The header in front still says 20 bytes while the block now has 4919, so this one is
    // refused. A block of the same length without a header is accepted in the cases below, which
    // shows that the length alone doesn't decide.
    auto padded = good;
    padded.setSize(4919, true);

    // Each file stands beside the size of the state expected from it, 0 meaning refused. A changed
    // byte 11 does no harm, but a change in either of the first two words or in the size does. A
    // header with no state behind it and a state with no header are refused as well.
    const std::pair<juce::MemoryBlock, size_t> cases[] = {
        {good, 4},
        {withByte(11, 7), 4},
        {juce::MemoryBlock(4919, true), 4919},
        {withByte(0, 'x'), 0},
        {withByte(4, 'x'), 0},
        {withByte(12, 4), 0},
        {writePresetFile({}), 0},
        {blobOf({}), 0},
        {padded, 0},
        {{}, 0},
    };
    for (const auto& [file, stateSize] : cases)
    {
        const auto state = PresetLibrary::parsePresetData(file.getData(), static_cast<int>(file.getSize()));
        ASSERT_EQ(state != nullptr, stateSize > 0) << hexOf(file).substring(0, 50);
        // The state is expected to be the last bytes of the file: 4 of the 20 in a file with a
        // header, and all 4919 where there is none.
        EXPECT_TRUE(state == nullptr || *state == juce::MemoryBlock(file.end() - stateSize, stateSize));
    }
}

TEST(PresetNames, LoseTheirPrefixAndDots)
{
    // The flag keeps the whole name. Without it, everything up to the first underscore goes, so
    // "A_b_c.x" gives "b_c", and a name without an underscore has nothing to show but "Unknown
    // name". The extension goes first and then any other dot: "Take 1.2.velvanepreset" becomes
    // "Take 1.2" and then "Take 12".
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"01_Vintage Clean.velvanepreset", false, "Vintage Clean"},
        {"My Sound.velvanepreset", false, "Unknown name"},
        {"01_My Sound.velvanepreset", true, "01_My Sound"},
        {"A_b_c.x", false, "b_c"},
        {"Take 1.2.velvanepreset", true, "Take 12"},
        {"** Imported **", true, "** Imported **"},
    };
    for (const auto& [text, keepWhole, shown] : cases)
        EXPECT_EQ(PresetLibrary::makeValidPresetName(text, keepWhole), shown);
}

TEST_F(Presets, AreListedInBanksAndSelected)
{
    // Files in a subfolder lose their prefix, and "Plain" has none, hence "Unknown name". Files
    // directly in the user's folder keep the whole name, as "a_b" shows.
    EXPECT_EQ(listing(),
              "Standard:Warm,Bright,Soft Keys:Unknown name,Live*:Opener,Encore,User Presets*:Z,a_b,");
    EXPECT_EQ(current(), "missing preset");
    EXPECT_EQ(library.presetName(liveBank, 1), "Encore");
    EXPECT_EQ(library.findPresetInfo("a_b", userBank).presetIndex, 1);
    EXPECT_FALSE(library.findPresetInfo("a_b", 4).valid);

    EXPECT_TRUE(library.selectByName("Standard", "Bright"));
    // One index below and one above the range, for the bank and for the preset; Standard has two
    // presets, so 2 is the first one too many. All four calls run for each pair, because each must
    // return false for the next to be reached. The selection made before has to survive them.
    for (const auto& [bank, preset] : {std::pair(-1, 0), {4, 0}, {0, -1}, {0, 2}})
        EXPECT_FALSE(library.select(bank, preset) || library.loadPresetData(bank, preset) ||
                     library.deletePresetFile(bank, preset) || library.presetName(bank, preset).isNotEmpty());
    EXPECT_EQ(current(), "Bright 0/1");

    // Live has no Warm, so the selection fails, yet the name asked for becomes the current one and
    // the old place is dropped.
    EXPECT_FALSE(library.selectByName("Live", "Warm"));
    EXPECT_EQ(current(), "Warm");

    library.select(liveBank, 0);
    library.setCurrentName("Gift.velvanepreset");
    EXPECT_EQ(current(), "Gift");
}

TEST_F(Presets, NextEndsAtTheLastOne)
{
    const auto canGoNextFrom = [&](int bank, int preset)
    { return library.select(bank, preset) && library.canGoNext(); };

    EXPECT_FALSE(library.canGoNext());
    // Standard 1 and Live 1 are the last of their banks, so a next preset can only come from the
    // following bank.
    EXPECT_TRUE(canGoNextFrom(standardBank, 1) && canGoNextFrom(liveBank, 1) && canGoNextFrom(userBank, 0));
    EXPECT_FALSE(canGoNextFrom(userBank, 1));

    // Index 0 twice is right: once Z is gone, a_b moves up into its place. With the user's bank
    // empty, Live 1 is the last preset of all.
    EXPECT_TRUE(library.deletePresetFile(userBank, 0) && library.deletePresetFile(userBank, 0));
    EXPECT_TRUE(canGoNextFrom(liveBank, 0));
    EXPECT_FALSE(canGoNextFrom(liveBank, 1));
}

TEST_F(Presets, TheFileThatWasSavedBecomesCurrent)
{
    // The cases build on each other. "My.Sound" is shown as "MySound" too but sorts before it,
    // since a dot comes before an S, so saving "MySound" again must select index 1, not the first
    // entry of that name. "~root" sorts behind a_b, at index 4. "Console" only begins like a
    // reserved device name and is allowed.
    const std::pair<juce::String, const char*> cases[] = {
        {"MySound", "MySound 3/0"}, {"My.Sound", "MySound 3/0"}, {"MySound", "MySound 3/1"},
        {"~root", "~root 3/4"},     {"Console", "Console 3/0"},
    };
    int id = 0;
    for (const auto& [name, shown] : cases)
    {
        const auto state = stateWithId(++id);
        ASSERT_TRUE(library.savePreset(state, name, userBank)) << name;
        EXPECT_EQ(current(), shown);
        // The file keeps the name as given, dot included; dots are dropped only from the name
        // shown.
        EXPECT_EQ(data.read("User Presets/" + name + ".velvanepreset"), writePresetFile(state));
        EXPECT_EQ(*library.loadPresetData(userBank, library.getCurrentPreset().presetIndex), state);
    }
    EXPECT_TRUE(library.presetFileExists("My.Sound", userBank));
    EXPECT_FALSE(library.presetFileExists("My.Sound", liveBank));

    // Overwriting goes by position and writes to the file listed there, so the prefix "2_" in its
    // name survives.
    ASSERT_TRUE(library.overwritePreset(stateWithId(9), liveBank, 1));
    EXPECT_EQ(current(), "Encore 2/1");
    EXPECT_EQ(data.read("User Presets/1_Live/2_Encore.velvanepreset"), writePresetFile(stateWithId(9)));
}

TEST_F(Presets, NoUnsafeNameAndNoFactoryBankIsWritten)
{
    library.select(standardBank, 0);
    const int filesBefore = countFiles();

    // Absolute and relative paths, both kinds of slash, a drive letter, wildcards, quotes, control
    // characters, an empty name and device names in any case, with or without an extension. The
    // bank is a writable one, so the name is the only ground for refusal.
    for (const auto& name : juce::StringArray(data.file("x").getFullPathName(), "../x", "..\\x", "1_Live/x",
                                              "C:x", "a*", "a?", "a|b", "<a", "a>", "\"a\"", "a\nb", "a\x7f",
                                              "", "nul", "Con .old", "COM1", "lpt9.x"))
        EXPECT_FALSE(library.savePreset(stateWithId(1), name, userBank)) << name;

    // Here the name is fine and the bank is the obstacle: Standard belongs to the factory, and the
    // index after the user's bank doesn't exist.
    EXPECT_FALSE(library.savePreset(stateWithId(1), "Mine", standardBank));
    EXPECT_FALSE(library.savePreset(stateWithId(1), "Mine", userBank + 1));
    EXPECT_FALSE(library.overwritePreset(stateWithId(1), standardBank, 0));
    EXPECT_FALSE(library.deletePresetFile(standardBank, 0));

    EXPECT_EQ(countFiles(), filesBefore);
    EXPECT_EQ(current(), "Warm 0/0");
}

TEST_F(Presets, NoNameThatListsAsNothingOrTurnsItsTextRoundIsSavedYetFilesSoNamedStillServe)
{
    // JUCE expects plain ASCII in a String made from a char pointer, so the UTF-8 bytes have to be
    // marked as such.
    const auto text = [](const char* utf8) { return juce::String(juce::CharPointer_UTF8(utf8)); };
    const juce::String rightToLeft = text("\xe2\x80\xae"), rightToLeftMark = text("\xe2\x80\x8f");

    // The name, whether it may be saved, and how its file is listed. Dots vanish from the shown
    // name, so "..." would list as nothing and ". ." as a single space. "Late..." still shows
    // "Late" and is accepted.
    const std::tuple<juce::String, bool, juce::String> cases[] = {
        {".", false, ""},
        {"..", false, ""},
        {"...", false, ""},
        {"  ", false, "  "},
        {". .", false, " "},
        {text("\xe3\x80\x80.\xc2\xa0"), false, text("\xe3\x80\x80\xc2\xa0")}, // wide and fixed spaces
        {"Song" + rightToLeft + "3pm.exe", false, "Song" + rightToLeft + "3pmexe"},
        {rightToLeftMark + "Late", false, rightToLeftMark + "Late"},
        {text("Soft\xc2\xadKeys"), false, text("Soft\xc2\xadKeys")}, // a hyphen only where it breaks
        {"Late...", true, "Late"},
        {" . Late", true, "  Late"},
    };
    for (const auto& [name, saved, listed] : cases)
    {
        const auto file = data.file("User Presets/" + name + ".velvanepreset");
        EXPECT_EQ(library.savePreset(stateWithId(1), name, userBank), saved) << name;
        EXPECT_EQ(PresetLibrary::isNameAllowed(name), saved) << name;
        // A refused name must leave no file behind. The test then puts one there itself, because
        // such a file, once present, has to be listed, loaded and deleted like any other.
        if (!saved)
        {
            // As an earlier version wrote it, or a file manager.
            ASSERT_FALSE(file.exists()) << name;
            data.write("User Presets/" + name + ".velvanepreset", presetFileOf());
            library.rescanBank(userBank);
        }

        const auto preset = library.findPresetInfo(listed, userBank);
        ASSERT_TRUE(preset.valid) << name;
        EXPECT_EQ(preset.path, file.getFullPathName());
        EXPECT_NE(library.loadPresetData(userBank, preset.presetIndex), nullptr) << name;
        // Deleting at the end of each round matters for the next: ".", ".." and "..." are all
        // listed under an empty name, and a leftover file would make the search by that name
        // ambiguous.
        EXPECT_TRUE(library.deletePresetFile(userBank, preset.presetIndex) && !file.exists()) << name;
    }
}

TEST_F(Presets, NoNameIsSavedWhoseFileNameIsLongerThanAFileSystemTakes)
{
    // With ".velvanepreset", 241 bytes of name fill the 255 of a file name. A Greek letter is two bytes
    // in UTF-8, most CJK characters are three, and an emoji is four.
    const auto repeated = [](const char* utf8, int times)
    { return juce::String::repeatedString(juce::CharPointer_UTF8(utf8), times); };

    // Each pair lies on either side of the limit, the odd "a" filling up the bytes: 80 characters
    // of three bytes and one "a" make 241, while 81 of them make 243. The last refused name has
    // only 61 characters, so it is bytes that count.
    const std::tuple<juce::String, bool> cases[] = {
        {repeated("a", 241), true},
        {repeated("a", 242), false},
        {repeated("\xce\xb1", 120) + "a", true},
        {repeated("\xce\xb1", 121), false},
        {repeated("\xe9\x9f\xb3", 80) + "a", true},
        {repeated("\xe9\x9f\xb3", 81), false},
        {repeated("\xf0\x9f\x8e\xb9", 60) + "a", true},
        {repeated("\xf0\x9f\x8e\xb9", 61), false},
    };
    for (const auto& [name, saved] : cases)
    {
        EXPECT_EQ(PresetLibrary::isNameAllowed(name), saved) << name.getNumBytesAsUTF8();
        EXPECT_EQ(library.savePreset(stateWithId(1), name, userBank), saved) << name.getNumBytesAsUTF8();
        EXPECT_EQ(library.findPresetInfo(name, userBank).valid, saved) << name.getNumBytesAsUTF8();
    }
}

TEST_F(Presets, DeletingKeepsTrackOfTheCurrentOne)
{
    library.select(liveBank, 1);
    // Opener stood before the current Encore, so Encore moves from index 1 to 0 and the selection
    // has to move with it.
    EXPECT_TRUE(library.deletePresetFile(liveBank, 0));
    EXPECT_FALSE(data.file("User Presets/1_Live/1_Opener.velvanepreset").exists());
    EXPECT_EQ(current(), "Encore 2/0");

    // Now index 0 is the current preset itself. Its name stays, but it no longer has a place.
    EXPECT_TRUE(library.deletePresetFile(liveBank, 0));
    EXPECT_EQ(current(), "Encore");
}

TEST_F(Presets, ASubBankListsTheSameNamesAfterSavingDeletingAndInAFreshStart)
{
    data.write("User Presets/1_Live/3_Finale.velvanepreset", presetFileOf());
    library.rescan();
    const auto withLive = [](const char* presets)
    {
        return juce::String("Standard:Warm,Bright,Soft Keys:Unknown name,Live*:") + presets +
               "User Presets*:Z,a_b,";
    };
    ASSERT_EQ(listing(), withLive("Opener,Encore,Finale,"));

    ASSERT_TRUE(library.select(liveBank, 1) && library.overwritePreset(stateWithId(1), liveBank, 1));
    EXPECT_EQ(current(), "Encore 2/1");
    // The name is matched with the one shown, so this writes to the existing "3_Finale". A new
    // file "Finale" in this bank would have no prefix and be listed as "Unknown name".
    ASSERT_TRUE(library.savePreset(stateWithId(2), "Finale", liveBank));
    EXPECT_EQ(data.read("User Presets/1_Live/3_Finale.velvanepreset"), writePresetFile(stateWithId(2)));
    EXPECT_EQ(listing(), withLive("Opener,Encore,Finale,"));
    EXPECT_EQ(current(), "Finale 2/2");

    ASSERT_TRUE(library.deletePresetFile(liveBank, 0));
    EXPECT_EQ(listing(), withLive("Encore,Finale,"));
    EXPECT_EQ(current(), "Finale 2/1");

    ASSERT_TRUE(library.select(liveBank, 0));
    EXPECT_EQ(current(), "Encore 2/0");
    // Hashes stand for the names of bank and preset, not for indexes, so a second library that has
    // scanned the folder by itself can find the same preset with them.
    const auto hashes = library.getCurrentHashes();
    PresetLibrary fresh("Factory Presets", "User Presets");
    EXPECT_EQ(listingOf(fresh), listing());
    ASSERT_TRUE(hashes && fresh.selectByHashes(hashes->bank, hashes->preset));
    EXPECT_EQ(fresh.getCurrentPreset().path,
              data.file("User Presets/1_Live/2_Encore.velvanepreset").getFullPathName());
}

TEST_F(Presets, TheArrowsLeadFromWhereTheCurrentPresetStoodOnceItsFileIsGone)
{
    // Shows both neighbours around the current preset, "-" where there is none, and checks on the
    // way that the yes-or-no questions agree with the positions.
    const auto arrows = [&]
    {
        const auto nameAt = [&](std::optional<PresetPosition> position)
        { return position ? library.presetName(position->bankIndex, position->presetIndex) : "-"; };
        EXPECT_EQ(library.canGoPrevious(), library.previousPosition().has_value());
        EXPECT_EQ(library.canGoNext(), library.nextPosition().has_value());
        return nameAt(library.previousPosition()) + " < " + current() + " > " +
               nameAt(library.nextPosition());
    };

    // Deleted here, then deleted elsewhere and relisted; at the start of a bank, at the end of all.
    library.select(liveBank, 0);
    ASSERT_TRUE(library.deletePresetFile(liveBank, 0));
    // Encore has moved into index 0, where Opener stood, so it must be the next one and not be
    // skipped. The one before is the only preset of Soft Keys. Relisting and rescanning must not
    // lose this place.
    EXPECT_EQ(arrows(), "Unknown name < Opener > Encore");
    library.relist();
    EXPECT_EQ(arrows(), "Unknown name < Opener > Encore");
    library.rescanBank(liveBank);
    EXPECT_EQ(arrows(), "Unknown name < Opener > Encore");

    library.select(standardBank, 1);
    // The file goes without the library being told, so only relisting can discover it. Bright was
    // the last of Standard, and its next neighbour is in the following bank.
    data.file("Factory Presets/01_Standard/02_Bright.velvanepreset").deleteFile();
    library.relist();
    EXPECT_EQ(arrows(), "Warm < Bright > Unknown name");

    library.select(userBank, 1);
    ASSERT_TRUE(library.deletePresetFile(userBank, 1));
    EXPECT_EQ(arrows(), "Z < a_b > -");

    // A place is no longer kept once another sound is chosen.
    library.setCurrentName("Gift");
    EXPECT_EQ(arrows(), "- < Gift > -");
    library.select(liveBank, 0);
    EXPECT_EQ(arrows(), "Unknown name < Encore 2/0 > Z");
}

TEST_F(Presets, RelistingKeepsTheCurrentPresetWhereverItNowStands)
{
    library.select(liveBank, 1);
    data.write("User Presets/1_Live/0_Intro.velvanepreset", presetFileOf());
    // The new folder sorts before 1_Live and the new file before 2_Encore, so the current preset
    // moves from 2/1 to 3/2.
    data.write("User Presets/0_Warm-up/1_Scales.velvanepreset", presetFileOf());
    const int listedBefore = library.getListingCount();

    library.relist();
    EXPECT_EQ(current(), "Encore 3/2");
    EXPECT_EQ(library.positionOf(data.file("User Presets/1_Live/0_Intro.velvanepreset").getFullPathName())
                  .value()
                  .presetIndex,
              0);
    EXPECT_FALSE(library.positionOf(data.file("User Presets/Other.txt").getFullPathName()));
    EXPECT_EQ(library.getListingCount(), listedBefore + 1);

    library.setCurrentName("Gift");
    library.relist();
    EXPECT_EQ(current(), "Gift");
    // A sound that only has a name stands nowhere in the list, so it has no neighbours, and
    // relisting must not give it any.
    EXPECT_FALSE(library.canGoNext() || library.canGoPrevious());
}

TEST_F(Presets, RelistingKeepsTheSameFileCurrentThoughAnotherBankShowsTheSameNames)
{
    // A bank of the user's own named as a factory bank, with a preset named as a factory one, later renamed.
    const auto warm = data.write("User Presets/0_Standard/1_Warm.velvanepreset", presetFileOf());
    const auto renamed = data.file("User Presets/0_Standard/2_Warm.velvanepreset");
    library.relist();
    // The user's bank now shows the same "Standard" and "Warm" as the factory bank, so the
    // position is looked up by path; a search by name could return the factory preset.
    const auto [bank, preset] = library.positionOf(warm.getFullPathName()).value();
    ASSERT_TRUE(library.select(bank, preset));

    library.relist();
    EXPECT_EQ(library.getCurrentPreset().path, warm.getFullPathName());
    // The old path no longer exists after this, so the path can't identify the preset. The shown
    // name is still "Warm", and the match has to be found in the user's bank, not in the factory
    // bank of the same name.
    ASSERT_TRUE(warm.moveFileTo(renamed));
    library.relist();
    EXPECT_EQ(library.getCurrentPreset().path, renamed.getFullPathName());
    EXPECT_EQ(current(), juce::String("Warm ") + juce::String(bank) + "/0");
}

TEST(PresetState, NamesAPresetThatWasSavedAfterTheListWasMade)
{
    const ScratchDataFolder data;
    ElectricPianoAudioProcessor processor;
    const auto restoreNaming = [&](const char* preset)
    {
        StateBlob state;
        state.currentPreset =
            PresetHashes{juce::String("User Presets").hashCode(), juce::String(preset).hashCode()};
        juce::MemoryBlock bytes;
        state.appendTo(bytes);
        processor.setStateInformation(bytes.getData(), static_cast<int>(bytes.getSize()));
        return processor.presetLibrary.getCurrentPreset();
    };

    // The processor already exists at this point and its list lacks this file, so restoring the
    // state has to look at the folder again before it gives up.
    data.write("User Presets/Later.velvanepreset", presetFileOf());
    const auto later = restoreNaming("Later");
    EXPECT_TRUE(later.valid);
    EXPECT_EQ(later.path, data.file("User Presets/Later.velvanepreset").getFullPathName());

    const auto gone = restoreNaming("Never saved");
    EXPECT_FALSE(gone.valid);
    EXPECT_EQ(gone.name, "missing preset");
}

TEST_F(Presets, SavingMakesItsFoldersAndStopsAtWhatIsInTheWay)
{
    data.file("../..").deleteRecursively();
    library.rescan();
    // Even with nothing on disk the user's own bank is listed, now at index 0, so there is
    // somewhere to save the first preset.
    EXPECT_EQ(listing(), "User Presets*:");
    EXPECT_TRUE(library.savePreset(stateWithId(1), "First", 0));

    // A folder occupies the name of the file to be written. The save must fail, and the count of
    // one file, "First", shows that it leaves nothing half-written behind.
    data.file("User Presets/Folder.velvanepreset").createDirectory();
    EXPECT_FALSE(library.savePreset(stateWithId(2), "Folder", 0));
    EXPECT_EQ(data.file("User Presets").getNumberOfChildFiles(juce::File::findFiles), 1);

    const CaughtDiagnostics diagnostics;
    data.file("User Presets").deleteRecursively();
    // A plain file now stands where the preset folder should be, so the folder can't be made. That
    // is reported once, and the file keeps its content.
    data.writeText("User Presets", "mine");
    EXPECT_FALSE(library.savePreset(stateWithId(2), "First", 0));
    EXPECT_EQ(diagnostics.count(diagnostics.invalidPath), 1);
    EXPECT_EQ(data.read("User Presets").toString(), "mine");
}

#if JUCE_LINUX
TEST_F(Presets, ASaveThatFailsHalfWayLeavesTheOldFileIntact)
{
    library.select(standardBank, 0);
    const int filesBefore = countFiles();

    // Held in an optional so that it can be ended right after the save, before the checks below
    // read the files and the test framework writes its output.
    std::optional<FullDisk> fullDisk(std::in_place);
    const bool saved = library.savePreset(stateWithId(1), "Z", userBank);
    fullDisk.reset();

    EXPECT_FALSE(saved);
    EXPECT_EQ(data.read("User Presets/Z.velvanepreset"), presetFileOf());
    EXPECT_EQ(countFiles(), filesBefore);
    EXPECT_EQ(current(), "Warm 0/0");
}

TEST(DataFolder, LiesInTheHomeFolderUnlessAnotherIsNamed)
{
    // Has to live through the whole test, since XDG_DATA_HOME is changed below and other tests
    // depend on it.
    const ScratchDataFolder restoresTheVariable;
    setenv("XDG_DATA_HOME", "/somewhere", 1);
    EXPECT_EQ(AppDataFolders("Velvane").userRoot, juce::File("/somewhere/Mossvinde/Velvane"));

    for (const char* unusable : {"", "relative"})
    {
        setenv("XDG_DATA_HOME", unusable, 1);
        EXPECT_EQ(allUsersDataFolder(), juce::File("~/.local/share"));
    }
}
#endif

TEST(DataFolder, ResolvesAndLoadsOnlyWhatExists)
{
    const ScratchDataFolder data;
    // The data folder itself doesn't exist yet, so even the empty path, which stands for the
    // folder, resolves to nothing.
    EXPECT_EQ(AppDataFolders::resolve("Velvane", ""), "");

    const auto file = data.writeText("appdata/a", "text");
    EXPECT_EQ(AppDataFolders::resolve("Velvane", ""), data.file().getFullPathName());
    EXPECT_EQ(AppDataFolders::resolve("Velvane", "appdata/a"), file.getFullPathName());
    EXPECT_EQ(AppDataFolders::resolve("Velvane", "appdata/b"), "");
    // "appdata" exists but is a folder, and there is nothing in it to load as a file.
    EXPECT_EQ(AppDataFolders("Velvane").loadFile("appdata", 1000), nullptr);
}

TEST(SettingsFile, IsWrittenOnlyOnceAValueChanges)
{
    const ScratchDataFolder data;
    // Each SettingsFile here lives for one statement, so a value can only pass from one to the
    // next through the file. Reading a default must not create that file.
    EXPECT_EQ(SettingsFile("Velvane").getValue("Zoom", "100"), "100");
    EXPECT_FALSE(data.file().exists());

    SettingsFile("Velvane").setValue("Zoom", "150");
    EXPECT_TRUE(hexOf(data.read("Velvane.settings")).startsWith("43505250")); // JUCE's mark of compression
    EXPECT_EQ(SettingsFile("Velvane").getValue("Zoom"), "150");
}

TEST(SettingsFile, ReadsAndWritesJucesOwnFormatByteForByte)
{
    const ScratchDataFolder data;
    const auto file = data.file("Velvane.settings");
    const juce::String accented(juce::CharPointer_UTF8("\xc3\xa9t\xc3\xa9"));

    // The order of the formats matters: the second pass overwrites the file, so the compressed
    // form is the one left for the byte comparison below.
    for (const auto format :
         {juce::PropertiesFile::storeAsBinary, juce::PropertiesFile::storeAsCompressedBinary})
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = format;
        {
            juce::PropertiesFile written(file, options);
            written.setValue("Zoom", "125");
            written.setValue("Season", accented);
            ASSERT_TRUE(written.save());
        }
        const SettingsFile settings("Velvane");
        EXPECT_EQ(settings.getValue("Zoom"), "125");
        EXPECT_EQ(settings.getValue("Season"), accented);
        EXPECT_EQ(settings.getValue("zoom"), "") << "keys keep their case";
    }

    const auto writtenByJuce = data.read("Velvane.settings");
    // Starting without a file, the same values set in the same order have to give the same bytes.
    // They are read while the object is still alive, so setValue itself must have written them.
    file.deleteFile();
    SettingsFile settings("Velvane");
    settings.setValue("Zoom", "125");
    settings.setValue("Season", accented);
    EXPECT_EQ(hexOf(data.read("Velvane.settings")), hexOf(writtenByJuce));
}

} // namespace
} // namespace velvane
