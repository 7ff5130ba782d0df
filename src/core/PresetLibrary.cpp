/*
 * Lists the preset files on disk as banks, tracks the current preset, and saves and deletes files.
 * rescan rebuilds the list; rescanBank renews one bank and runs after each successful write or
 * delete. The current preset is a copy of its entry. When its file drops out of the list, vacancy
 * keeps its bank and path, so that stepping to the next or previous preset goes on from the same
 * place. One mutex guards all this, and methods that hold it call others that lock it again, so it
 * must be recursive.
 */
#include "core/PresetLibrary.h"

#include "files/FileReading.h"
#include "files/Product.h"
#include "files/SafeFiles.h"

#include <algorithm>

namespace velvane
{
namespace
{

juce::String withExtension(const juce::String& name)
{
    return name + "." + presetFileExtension;
}

/** Whether a file of this name lists, in the user's own folder and so without its dots, with a character
    that shows. Unicode's white space is here without the controls, which no name may hold. */
bool listsVisibly(const juce::String& name)
{
    // The closing 0 ends the string that CharPointer_UTF32 reads.
    static const juce::juce_wchar whiteSpace[] = {0x20,   0xa0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003,
                                                  0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200a,
                                                  0x2028, 0x2029, 0x202f, 0x205f, 0x3000, 0};
    static const juce::String invisible{juce::CharPointer_UTF32(whiteSpace)};

    // The extension is added because makeValidPresetName cuts at the last dot. A name of "..."
    // loses all its dots and ends up empty, and containsOnly is true of an empty string, so such a
    // name is refused.
    return !PresetLibrary::makeValidPresetName(withExtension(name), true).containsOnly(invisible);
}

/** Every file system that the plug-in runs on takes names of up to 255 bytes, and NTFS's 255 UTF-16 units
    are never fewer. */
constexpr size_t maxFileNameBytes = 255;

bool fitsFileSystem(const juce::String& fileName)
{
    return fileName.getNumBytesAsUTF8() <= maxFileNameBytes;
}

juce::String fileNameOf(const juce::String& fullPath)
{
    return juce::File(fullPath).getFileName();
}

// Gives null for a negative index, one past the end, or an empty list, so callers can probe a
// neighbour without checking first. The pointer lasts only until the vector changes.
template <typename Item>
const Item* itemAt(const std::vector<Item>& items, int index)
{
    return juce::isPositiveAndBelow(index, items.size()) ? &items[static_cast<size_t>(index)] : nullptr;
}

const PresetInfo* findNamed(const PresetBank& bank, const juce::String& name)
{
    // The first of several equal names wins, and case counts.
    const auto found = std::ranges::find(bank.presets, name, &PresetInfo::name);
    return found != bank.presets.end() ? &*found : nullptr;
}

/** Compares as the file system does, which on Windows is without case. */
const PresetInfo* findFile(const PresetBank& bank, const juce::File& file)
{
    const auto found = std::ranges::find_if(bank.presets, [&](const PresetInfo& preset)
                                            { return juce::File(preset.path) == file; });
    return found != bank.presets.end() ? &*found : nullptr;
}

/** By its file first, as two presets may show one name, then by its name, as its file may have been renamed
    to sort elsewhere. */
const PresetInfo* findSame(const PresetBank& bank, const PresetInfo& preset)
{
    const auto* sameFile = findFile(bank, preset.path);
    return sameFile != nullptr ? sameFile : findNamed(bank, preset.name);
}

std::unique_ptr<juce::MemoryBlock> copyPresetState(ByteView file)
{
    // The state is a view into the file's bytes, so it is copied before the caller lets the file
    // go.
    const auto state = findPresetState(file);
    return state ? std::make_unique<juce::MemoryBlock>(state->data(), state->size()) : nullptr;
}

} // namespace

PresetLibrary::PresetLibrary(juce::String factoryFolder, juce::String userFolder)
    : folders(productName), factoryFolderName(std::move(factoryFolder)), userFolderName(std::move(userFolder))
{
    rescan();
}

void PresetLibrary::rescan()
{
    const std::scoped_lock lock(mutex);

    banks.clear();
    // Counts whole listings only; rescanBank leaves it as it is.
    ++listingCount;
    current = {};
    current.name = "missing preset";
    vacancy.reset();

    listedFolders.clear();

    juce::String root;
    const bool hasFactoryFolder = folders.findFactoryFile(factoryFolderName, root);
    // Stamped whether or not the folder was found, and before it is listed: a change made during
    // the listing then still shows as a difference afterwards.
    stampFolder(root, true);
    if (hasFactoryFolder)
        for (const auto& path : AppDataFolders::listFolder(root, juce::File::findDirectories, "*"))
            addBank(false, makeValidPresetName(fileNameOf(path), false), fileNameOf(path));

    const bool hasUserFolder = folders.findUserFile(userFolderName, root);
    stampFolder(root, true);
    if (hasUserFolder)
        for (const auto& path : AppDataFolders::listFolder(root, juce::File::findDirectories, "*"))
            addBank(true, makeValidPresetName(fileNameOf(path), false),
                    userFolderName + "/" + fileNameOf(path));

    // Added unconditionally and last, so the list of banks is never empty after a rescan.
    // canGoNext relies on that when it takes the last bank.
    addBank(true, userFolderName, userFolderName);
}

void PresetLibrary::relist()
{
    const std::scoped_lock lock(mutex);

    const auto before = current;
    // Worked out before rescan, which clears the banks, the current preset and the vacancy. A
    // preset that had already lost its place hands on the old vacancy.
    const auto place = before.valid ? placeOf(before) : vacancy;

    rescan();
    // Must come before vacantBank, which searches by it.
    vacancy = place;

    // In the bank of the same folder: another bank may show the same names.
    const auto* bank = before.valid ? vacantBank() : nullptr;
    // Success clears the vacancy again. Otherwise the preset stays invalid, but keeps its name and
    // its place for stepping on.
    if (const auto* same = bank != nullptr ? findSame(*bank, before) : nullptr)
        makeCurrent(*same);
    else
        current.name = before.name;
}

int PresetLibrary::getListingCount() const
{
    const std::scoped_lock lock(mutex);
    return listingCount;
}

bool PresetLibrary::haveFoldersChanged() const
{
    // Copied, so that a host that asks for the state meanwhile does not wait for the file system.
    const auto listed = [this]
    {
        const std::scoped_lock lock(mutex);
        return listedFolders;
    }();
    return std::ranges::any_of(listed, [](const ListedFolder& folder)
                               { return AppDataFolders::changeStampOf(folder.path) != folder.stamp; });
}

void PresetLibrary::stampFolder(const juce::String& path, bool forBanks)
{
    const ListedFolder folder{path, forBanks, AppDataFolders::changeStampOf(path)};
    // One path can stand here twice: the user's own folder is searched for banks and is a bank
    // itself. Each purpose keeps its own stamp, so that renewing the bank's presets does not hide
    // a new subfolder.
    const auto same = std::ranges::find_if(listedFolders, [&](const ListedFolder& listed)
                                           { return listed.path == path && listed.forBanks == forBanks; });
    if (same != listedFolders.end())
        *same = folder;
    else
        listedFolders.push_back(folder);
}

void PresetLibrary::addBank(bool writable, const juce::String& name, const juce::String& folder)
{
    const int index = static_cast<int>(banks.size());
    // The index equals the position in the list. The bank must be in the list before rescanBank,
    // which looks it up there. Adding one may move the others, so no pointer to a bank may be kept
    // across this.
    banks.push_back({writable, name, folder, index, {}});
    rescanBank(index);
}

bool PresetLibrary::rescanBank(int bankIndex)
{
    const std::scoped_lock lock(mutex);

    juce::String folder;
    if (bankAt(bankIndex) == nullptr)
        return false;

    const bool found = findFolder(*bankAt(bankIndex), folder);
    stampFolder(folder, false);
    // A folder that cannot be found leaves the bank's earlier presets standing.
    if (!found)
        return false;

    auto& bank = banks[static_cast<size_t>(bankIndex)];
    bank.presets.clear();
    // Each file is read and examined here, so one that holds no state is not listed. The index
    // counts accepted files only: if the second of three is damaged, the third gets index 1.
    for (const auto& path : AppDataFolders::listFolder(folder, juce::File::findFiles, withExtension("*")))
        if (const auto file = folders.loadFile(path, maxFileBytes::preset);
            file != nullptr && findPresetState(bytesOf(*file)))
            bank.presets.push_back({.valid = true,
                                    .name = listedName(bank, fileNameOf(path)),
                                    .presetIndex = static_cast<int>(bank.presets.size()),
                                    .bankIndex = bankIndex,
                                    .writable = bank.writable,
                                    .path = path});

    // The files around the current preset may have shifted its index, so its copy is renewed from
    // the new list. During a full rescan nothing is current and this is passed over.
    if (current.valid && current.bankIndex == bankIndex)
    {
        if (const auto* same = findSame(bank, current))
            current = *same;
        else
            leavePlace(current);
    }
    return true;
}

bool PresetLibrary::findFolder(const PresetBank& bank, juce::String& fullPath) const
{
    // A user bank's folder already begins with the user folder's name, while a factory bank's is
    // the bare name of the subfolder.
    return bank.writable ? folders.findUserFile(bank.folder, fullPath)
                         : folders.findFactoryFile(factoryFolderName + "/" + bank.folder, fullPath);
}

juce::String PresetLibrary::listedName(const PresetBank& bank, const juce::String& fileName) const
{
    // Save As writes into the user's folder itself, under the name as typed. Elsewhere a file's name
    // begins with what sorts it. Whatever listed the bank, a preset must keep its name: projects find
    // their preset by it.
    const bool isUsersOwnFolder = bank.writable && bank.folder == userFolderName;
    return makeValidPresetName(fileName, isUsersOwnFolder);
}

void PresetLibrary::makeCurrent(const PresetInfo& preset)
{
    current = preset;
    // A vacancy stands only while no preset is valid, so choosing one ends it.
    vacancy.reset();
}

PresetLibrary::Place PresetLibrary::placeOf(const PresetInfo& preset) const
{
    // The preset must come from the present list, as its bank is not checked for null.
    const auto& bank = *bankAt(preset.bankIndex);
    return {bank.writable, bank.folder, preset.path};
}

void PresetLibrary::leavePlace(const PresetInfo& preset)
{
    // Only the valid flag is cleared; the name stays, and so there is still something to show.
    vacancy = placeOf(preset);
    current.valid = false;
}

const PresetBank* PresetLibrary::vacantBank() const
{
    // Matched by folder and kind rather than by index, as a rescan may number the banks
    // differently. With no vacancy nothing matches.
    const auto found = std::ranges::find_if(
        banks, [this](const PresetBank& bank)
        { return vacancy && bank.writable == vacancy->writable && bank.folder == vacancy->folder; });
    return found != banks.end() ? &*found : nullptr;
}

const PresetBank* PresetLibrary::bankAt(int bankIndex) const
{
    return itemAt(banks, bankIndex);
}

const PresetInfo* PresetLibrary::presetAt(int bankIndex, int presetIndex) const
{
    const auto* bank = bankAt(bankIndex);
    return bank != nullptr ? itemAt(bank->presets, presetIndex) : nullptr;
}

std::vector<PresetBank> PresetLibrary::getBanks() const
{
    const std::scoped_lock lock(mutex);
    // A copy, so the caller can walk through it after the lock is gone.
    return banks;
}

PresetInfo PresetLibrary::findPresetInfo(const juce::String& name, int bankIndex) const
{
    const std::scoped_lock lock(mutex);
    const auto* bank = bankAt(bankIndex);
    const auto* preset = bank != nullptr ? findNamed(*bank, name) : nullptr;
    return preset != nullptr ? *preset : PresetInfo();
}

juce::String PresetLibrary::presetName(int bankIndex, int presetIndex) const
{
    return getPreset(bankIndex, presetIndex).name;
}

PresetInfo PresetLibrary::getPreset(int bankIndex, int presetIndex) const
{
    const std::scoped_lock lock(mutex);
    const auto* preset = presetAt(bankIndex, presetIndex);
    return preset != nullptr ? *preset : PresetInfo();
}

PresetInfo PresetLibrary::getCurrentPreset() const
{
    const std::scoped_lock lock(mutex);
    return current;
}

bool PresetLibrary::canGoNext() const
{
    const std::scoped_lock lock(mutex);
    // With no valid preset, the answer is whether the search from the vacancy finds anything.
    if (!current.valid)
        return nextPosition().has_value();

    const auto& lastBank = banks.back();
    // With banks 0 to 3 and bank 3 empty, the last preset of bank 2 has no next one.
    const bool onlyAnEmptyBankFollows = current.bankIndex + 1 == lastBank.index && lastBank.presets.empty();
    return presetAt(current.bankIndex, current.presetIndex + 1) != nullptr ||
           (current.bankIndex < lastBank.index && !onlyAnEmptyBankFollows);
}

bool PresetLibrary::canGoPrevious() const
{
    const std::scoped_lock lock(mutex);
    if (!current.valid)
        return previousPosition().has_value();

    return current.bankIndex > 0 || current.presetIndex > 0;
}

std::optional<PresetPosition> PresetLibrary::nextPosition() const
{
    const std::scoped_lock lock(mutex);
    if (current.valid)
    {
        if (presetAt(current.bankIndex, current.presetIndex + 1) != nullptr)
            return PresetPosition{current.bankIndex, current.presetIndex + 1};
        // The first place of the following bank, given without looking into it. It is a position
        // and no promise: select returns false when no preset stands there.
        return PresetPosition{current.bankIndex + 1, 0};
    }

    const auto* bank = vacantBank();
    if (bank == nullptr)
        return std::nullopt;

    const auto& presets = bank->presets;
    // Finds the first path after the vacant one. If c is gone from a, b, c, d, this gives d, and
    // previousPosition gives b. Both searches need the bank's presets in ascending order of path;
    // rescanBank keeps the order that listFolder gives.
    if (const auto after = std::ranges::upper_bound(presets, vacancy->path, {}, &PresetInfo::path);
        after != presets.end())
        return PresetPosition{bank->index, after->presetIndex};

    // The vacant preset was past the last of its bank, so the search goes on to the first later
    // bank that holds anything.
    for (auto later = banks.begin() + bank->index + 1; later != banks.end(); ++later)
        if (!later->presets.empty())
            return PresetPosition{later->index, 0};
    return std::nullopt;
}

std::optional<PresetPosition> PresetLibrary::previousPosition() const
{
    const std::scoped_lock lock(mutex);
    if (current.valid)
    {
        if (current.presetIndex > 0)
            return PresetPosition{current.bankIndex, current.presetIndex - 1};
        // Before bank 0, bankAt gets -1 and returns null, which ends the walk.
        if (const auto* earlier = bankAt(current.bankIndex - 1))
            return PresetPosition{earlier->index, static_cast<int>(earlier->presets.size()) - 1};
        return std::nullopt;
    }

    const auto* bank = vacantBank();
    if (bank == nullptr)
        return std::nullopt;

    const auto& presets = bank->presets;
    // Takes the entry just before the first path that is not less than the vacant one. When that
    // is the first entry, nothing in this bank comes earlier.
    if (const auto before = std::ranges::lower_bound(presets, vacancy->path, {}, &PresetInfo::path);
        before != presets.begin())
        return PresetPosition{bank->index, std::prev(before)->presetIndex};

    // Starts at the bank before the vacant one. With 5 banks and index 2, moving 3 on from the
    // back passes banks 4, 3 and 2 and arrives at 1; with index 0 it arrives at the end at once.
    for (auto earlier = banks.rbegin() + std::ssize(banks) - bank->index; earlier != banks.rend(); ++earlier)
        if (!earlier->presets.empty())
            return PresetPosition{earlier->index, static_cast<int>(earlier->presets.size()) - 1};
    return std::nullopt;
}

std::optional<PresetPosition> PresetLibrary::positionOf(const juce::String& path) const
{
    const std::scoped_lock lock(mutex);
    for (const auto& bank : banks)
        if (const auto* preset = findFile(bank, path))
            return PresetPosition{bank.index, preset->presetIndex};
    return std::nullopt;
}

std::optional<PresetHashes> PresetLibrary::getCurrentHashes() const
{
    const std::scoped_lock lock(mutex);
    if (!current.valid)
        return std::nullopt;

    // Hashes of the shown names, as selectByHashes compares them, so a renamed bank or preset is
    // no longer found by its old hashes.
    return PresetHashes{bankAt(current.bankIndex)->name.hashCode(), current.name.hashCode()};
}

bool PresetLibrary::select(int bankIndex, int presetIndex)
{
    const std::scoped_lock lock(mutex);
    const auto* preset = presetAt(bankIndex, presetIndex);
    // A position without a preset leaves the current one as it was.
    if (preset != nullptr)
        makeCurrent(*preset);
    return preset != nullptr;
}

template <typename Matches>
bool PresetLibrary::selectFirst(Matches matches)
{
    // Banks are tried in list order, so when names repeat, a factory preset wins over a user's.
    for (const auto& bank : banks)
        for (const auto& preset : bank.presets)
            if (matches(bank.name, preset.name))
                return select(bank.index, preset.presetIndex);

    // Nothing matched: the name stays, but with the vacancy gone there is no place to step from.
    current.valid = false;
    vacancy.reset();
    return false;
}

bool PresetLibrary::selectByName(const juce::String& bankName, const juce::String& name)
{
    const std::scoped_lock lock(mutex);
    // Set before the search, so that a preset that is not found still shows the name asked for.
    current.name = name;
    return selectFirst([&](const auto& bank, const auto& preset)
                       { return bank == bankName && preset == name; });
}

bool PresetLibrary::selectByHashes(int bankNameHash, int presetNameHash)
{
    const std::scoped_lock lock(mutex);
    return selectFirst([&](const auto& bank, const auto& preset)
                       { return bank.hashCode() == bankNameHash && preset.hashCode() == presetNameHash; });
}

void PresetLibrary::setCurrentName(const juce::String& name)
{
    const std::scoped_lock lock(mutex);
    current.valid = false;
    // The text is treated as a file name, so what follows its last dot is cut off:
    // "Soft.velvanepreset" becomes "Soft".
    current.name = makeValidPresetName(name, true);
    vacancy.reset();
}

std::unique_ptr<juce::MemoryBlock> PresetLibrary::loadPresetData(int bankIndex, int presetIndex) const
{
    const std::scoped_lock lock(mutex);
    const auto* preset = presetAt(bankIndex, presetIndex);
    // Read from disk at each call, so the result is null if the file has gone since the listing.
    const auto file = preset != nullptr ? folders.loadFile(preset->path, maxFileBytes::preset) : nullptr;
    return file != nullptr ? copyPresetState(bytesOf(*file)) : nullptr;
}

std::unique_ptr<juce::MemoryBlock> PresetLibrary::parsePresetData(const void* data, int size)
{
    return copyPresetState(bytesOf(data, size));
}

bool PresetLibrary::savePreset(const juce::MemoryBlock& state, const juce::String& name, int bankIndex)
{
    const std::scoped_lock lock(mutex);
    if (!listsVisibly(name))
        return false;
    // A name that is listed but has no file of exactly that name belongs to a file with a sorting
    // prefix. Saving "Soft" then replaces "01_Soft.velvanepreset" instead of adding a second file
    // beside it.
    if (const auto* listed = findListedOnly(name, bankIndex))
        return writePreset(state, fileNameOf(listed->path), bankIndex);

    // Only a new file name has to pass the full test; the file replaced above keeps the name it
    // has.
    return isNameAllowed(name) && writePreset(state, withExtension(name), bankIndex);
}

bool PresetLibrary::isNameAllowed(const juce::String& name)
{
    // The length is tested with the extension, whose 14 bytes leave 241 for the name. Letters
    // outside ASCII take more than one byte each.
    return isPortableFileName(name) && listsVisibly(name) && fitsFileSystem(withExtension(name));
}

bool PresetLibrary::overwritePreset(const juce::MemoryBlock& state, int bankIndex, int presetIndex)
{
    const std::scoped_lock lock(mutex);
    const auto* preset = presetAt(bankIndex, presetIndex);
    // Uses the file's own name, as the shown name may lack its prefix. fileNameOf returns a
    // separate string, which outlasts the rescan that clears the entry it came from. writePreset
    // refuses banks that are not writable.
    return preset != nullptr && writePreset(state, fileNameOf(preset->path), bankIndex);
}

bool PresetLibrary::hasFileNamed(const PresetBank& bank, const juce::String& name) const
{
    juce::String path;
    // The name is tested before a path is built from it.
    return isPortableFileName(name) && folders.findUserFile(bank.folder + "/" + withExtension(name), path);
}

const PresetInfo* PresetLibrary::findListedOnly(const juce::String& name, int bankIndex) const
{
    const auto* bank = bankAt(bankIndex);
    // An exact file name goes first, so null here means either that such a file exists or that the
    // name is not listed at all.
    return bank != nullptr && !hasFileNamed(*bank, name) ? findNamed(*bank, name) : nullptr;
}

bool PresetLibrary::writePreset(const juce::MemoryBlock& state, const juce::String& fileName, int bankIndex)
{
    // A header with no state behind it is no preset, and must not take the place of one.
    const auto* bank = bankAt(bankIndex);
    if (bank == nullptr || !bank->writable || state.isEmpty() ||
        !folders.saveFile(bank->folder, fileName, writePresetFile(state)))
        return false;

    // This replaces the bank's presets but does not move the banks, so the bank pointer still
    // holds below, while pointers to its presets do not.
    rescanBank(bankIndex);
    // Found by path, since another preset may show the same name.
    if (const auto* written = findFile(*bank, folders.userRoot.getChildFile(bank->folder + "/" + fileName)))
        makeCurrent(*written);
    return true;
}

bool PresetLibrary::presetFileExists(const juce::String& name, int bankIndex) const
{
    const std::scoped_lock lock(mutex);
    const auto* bank = bankAt(bankIndex);
    // A file that exists without being listed counts too, such as one that holds no valid state.
    // Factory banks answer false.
    return bank != nullptr && bank->writable &&
           (findNamed(*bank, name) != nullptr || hasFileNamed(*bank, name));
}

bool PresetLibrary::deletePresetFile(int bankIndex, int presetIndex)
{
    const std::scoped_lock lock(mutex);
    const auto* preset = presetAt(bankIndex, presetIndex);
    if (preset == nullptr || !preset->writable)
        return false;

    // Even a file that stays is no longer the preset the user chose to keep.
    if (current.valid && current.bankIndex == bankIndex && current.presetIndex == presetIndex)
        leavePlace(current);

    // deleteFile also succeeds when the file is already gone, so a stale entry disappears in the
    // rescan. On failure the list stays as it is.
    if (!juce::File(preset->path).deleteFile())
        return false;

    // A deleted current preset has given up its place by now. Otherwise the search by name in
    // rescanBank could make another preset of the same name current.
    rescanBank(bankIndex);
    return true;
}

juce::String PresetLibrary::makeValidPresetName(const juce::String& text, bool keepWhole)
{
    // Without keepWhole, the text must have a sorting prefix that ends in an underscore.
    if (!keepWhole && !text.containsChar('_'))
        return "Unknown name";

    // Only the first underscore ends the prefix: "01_Soft_Keys.velvanepreset" goes on as
    // "Soft_Keys.velvanepreset".
    const auto name = keepWhole ? text : text.fromFirstOccurrenceOf("_", false, false);
    // Cuts from the last dot, then drops the dots that are left, so "A.B.velvanepreset" gives
    // "AB". Text without a dot, such as most folder names, passes whole.
    return name.upToLastOccurrenceOf(".", false, false).removeCharacters(".");
}

} // namespace velvane
