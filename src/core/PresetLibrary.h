#pragma once

// The preset files, listed as banks, and which of them is current. The banks are the sub-folders of the
// factory folder, then those of the user's folder, then always the user's folder itself.
//
// Any thread but the audio thread may call anything here: every call is locked and hands out copies.

#include "core/PresetFile.h"
#include "core/StateBlob.h"
#include "files/AppDataFolders.h"

#include <mutex>
#include <vector>

namespace velvane
{

struct PresetInfo
{
    bool valid = false; // when not, only the name means anything
    juce::String name;
    int presetIndex = 0;
    int bankIndex = 0;
    bool writable = false;
    juce::String path;
};

/** Where a preset is listed. */
struct PresetPosition
{
    int bankIndex = 0, presetIndex = 0;
};

struct PresetBank
{
    bool writable = false;
    juce::String name;
    juce::String folder; // a factory bank's within the factory folder, a user's within the data folder
    int index = 0;
    std::vector<PresetInfo> presets;
};

class PresetLibrary
{
public:
    static constexpr const char* extension = presetFileExtension;

    /** Scans at once. */
    PresetLibrary(juce::String factoryFolder, juce::String userFolder);

    /** Leaves no preset current. */
    void rescan();

    /** Rescans, and makes the same preset current again while the bank of its folder lists its file, or a
        file under its name. One that is gone keeps its place, as a deleted one does. */
    void relist();

    /** Goes up by one whenever the banks are listed afresh, so that a view can tell that its list is old. */
    int getListingCount() const;

    /** Whether a file or folder has been added, removed or renamed, by this library or anything else, in a
        folder since it was listed: the factory and user folders, for their banks, and each bank's folder,
        for its presets. It looks once at each folder, and reads none. */
    bool haveFoldersChanged() const;

    /** Lists the bank's files afresh, under the names that rescan() gives them. */
    bool rescanBank(int bankIndex);

    std::vector<PresetBank> getBanks() const;
    PresetInfo findPresetInfo(const juce::String& name, int bankIndex) const;
    juce::String presetName(int bankIndex, int presetIndex) const;

    /** Not valid, and without name or path, where the listing has no such preset. */
    PresetInfo getPreset(int bankIndex, int presetIndex) const;

    PresetInfo getCurrentPreset() const;

    // Where the arrows lead: from the current preset, or from the place where it stood until its file went,
    // to the presets either side of that place. From the current preset they may lead into an empty bank,
    // which select() refuses.
    bool canGoNext() const;
    bool canGoPrevious() const;
    std::optional<PresetPosition> nextPosition() const;
    std::optional<PresetPosition> previousPosition() const;

    /** Where the file is listed, if it is. */
    std::optional<PresetPosition> positionOf(const juce::String& path) const;

    /** Of the current preset's two names, as a host's state keeps them. */
    std::optional<PresetHashes> getCurrentHashes() const;

    // These only make a preset current. When there is none such, the first changes nothing and the other
    // two leave no preset current.
    bool select(int bankIndex, int presetIndex);
    bool selectByName(const juce::String& bankName, const juce::String& name);
    bool selectByHashes(int bankNameHash, int presetNameHash);

    /** For a sound that came from elsewhere: no preset is current, and this, less its extension, is shown. */
    void setCurrentName(const juce::String& name);

    /** The preset's state blob, or null. */
    std::unique_ptr<juce::MemoryBlock> loadPresetData(int bankIndex, int presetIndex) const;

    /** The state blob in a preset file's bytes, or null. */
    static std::unique_ptr<juce::MemoryBlock> parsePresetData(const void* data, int size);

    /** True exactly when the file was written, which then is the current preset. A name that the bank
        lists for a file of another name ("MySound" for My.Sound) saves over that file, and any other name
        must pass isNameAllowed(). Refuses a bank that is not writable. */
    bool savePreset(const juce::MemoryBlock& state, const juce::String& name, int bankIndex);

    /** Whether a new file may take the name: one that isPortableFileName() takes, that lists with a
        character that shows, and whose file's name, extension and all, is short enough for every file
        system. Files already named otherwise are listed, loaded and deleted all the same. */
    static bool isNameAllowed(const juce::String& name);

    /** Saves over a listed preset's own file, whose name may differ from the one shown. */
    bool overwritePreset(const juce::MemoryBlock& state, int bankIndex, int presetIndex);

    /** Whether savePreset() would replace a file. */
    bool presetFileExists(const juce::String& name, int bankIndex) const;

    bool deletePresetFile(int bankIndex, int presetIndex);

    /** A file's or folder's name as it is shown: without extension and dots and, unless it is kept whole,
        without the prefix that sorts it, such as "01_". */
    static juce::String makeValidPresetName(const juce::String& text, bool keepWhole);

private:
    /** A preset's place in the listing, which outlasts its file and a rescan: its bank and its path, by
        which the bank's files are sorted. */
    struct Place
    {
        bool writable = false;
        juce::String folder, path;
    };

    /** These keep a place for as long as the current preset is not valid, and forget it otherwise. */
    void makeCurrent(const PresetInfo& preset);
    Place placeOf(const PresetInfo& preset) const;
    void leavePlace(const PresetInfo& preset);

    /** Where the place is kept, if the bank is still listed. */
    const PresetBank* vacantBank() const;

    /** A folder as it was just before it was listed, so that whatever changes it during the listing or
        after is seen. The user's folder is listed once for its banks and once for its presets, so that a
        save there, which lists only its presets afresh, is followed by one whole listing: a bank may have
        been added meanwhile. */
    struct ListedFolder
    {
        juce::String path;
        bool forBanks = false;
        int64_t stamp = 0;
    };

    void stampFolder(const juce::String& path, bool forBanks);
    void addBank(bool writable, const juce::String& name, const juce::String& folder);
    bool findFolder(const PresetBank& bank, juce::String& fullPath) const;
    juce::String listedName(const PresetBank& bank, const juce::String& fileName) const;
    bool hasFileNamed(const PresetBank& bank, const juce::String& name) const;
    const PresetInfo* findListedOnly(const juce::String& name, int bankIndex) const;
    bool writePreset(const juce::MemoryBlock& state, const juce::String& fileName, int bankIndex);
    const PresetBank* bankAt(int bankIndex) const;
    const PresetInfo* presetAt(int bankIndex, int presetIndex) const;

    template <typename Matches>
    bool selectFirst(Matches matches);

    const AppDataFolders folders;
    const juce::String factoryFolderName, userFolderName;

    mutable std::recursive_mutex mutex;
    std::vector<PresetBank> banks;
    int listingCount = 0;
    std::vector<ListedFolder> listedFolders;
    PresetInfo current;
    std::optional<Place> vacancy; // where the current preset stood, while it is not valid
};

} // namespace velvane
