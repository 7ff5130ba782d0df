/*
 * Finds, lists, stamps, reads and writes files below a product's data folder. An object fixes its
 * roots when it is constructed, while the static functions work from their arguments alone. Saving
 * makes the folders one by one and then leaves the writing to replaceFile().
 */
#include "files/AppDataFolders.h"

#include "files/FileReading.h"
#include "files/Product.h"
#include "files/SafeFiles.h"
#include "files/WindowsApi.h"

#include <iostream>

#if !JUCE_WINDOWS
#include <sys/stat.h>
#endif

namespace velvane
{
namespace
{

/** The "./" keeps JUCE from reading a name that starts with "~" as somebody's home folder. */
juce::File childOf(const juce::File& folder, const juce::String& name)
{
    return folder.getChildFile("./" + name);
}

// Sets fullPath even when nothing exists there, so callers must go by the result; resolve() turns
// a miss into an empty string.
bool findBelow(const juce::File& root, const juce::String& relativePath, juce::String& fullPath)
{
    const auto file = root.getChildFile(relativePath);
    fullPath = file.getFullPathName();
    return file.exists();
}

} // namespace

#if JUCE_WINDOWS

// Returned by reference so that moveAllUsersDataFolder() can replace it. The system is asked only
// on the first call.
static juce::File& windowsDataFolder()
{
    static auto folder = juce::File::getSpecialLocation(juce::File::commonApplicationDataDirectory);
    return folder;
}

juce::File allUsersDataFolder()
{
    return windowsDataFolder();
}

// Objects that already exist keep their old roots, because the constructor copies the path. Call
// this before constructing any that should use the new folder.
void moveAllUsersDataFolder(const juce::File& folder)
{
    windowsDataFolder() = folder;
}

#else

juce::File allUsersDataFolder()
{
    const auto named = juce::SystemStats::getEnvironmentVariable("XDG_DATA_HOME", {});
    // An unset variable reads as empty and fails this test as a relative path does; both fall
    // through to the home folder.
    if (named.startsWithChar('/'))
        return named;

    return juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(".local/share");
}

#endif

AppDataFolders::AppDataFolders(const juce::String& product)
    : dataFolder(allUsersDataFolder().getChildFile(makerName).getChildFile(product))
{
}

juce::String AppDataFolders::resolve(const juce::String& product, const juce::String& relativePath)
{
    juce::String fullPath;
    return findBelow(AppDataFolders(product).dataFolder, relativePath, fullPath) ? fullPath : juce::String();
}

juce::StringArray AppDataFolders::listFolder(const juce::String& folderPath,
                                             juce::File::TypesOfFileToFind kind, const juce::String& wildcard)
{
    juce::StringArray paths;
    // Looks at the folder's own level only. A path that is no folder gives an empty list, not an
    // error.
    if (const juce::File folder(folderPath); folder.isDirectory())
        for (const auto& entry : folder.findChildFiles(kind, false, wildcard))
            paths.add(entry.getFullPathName());

    // The file system's own order is not fixed, so the sort is what makes the result repeatable;
    // false means that case counts.
    paths.sort(false);
    return paths;
}

int64_t AppDataFolders::changeStampOf(const juce::String& folderPath)
{
#if JUCE_WINDOWS
    WIN32_FILE_ATTRIBUTE_DATA information{};
    if (!GetFileAttributesExW(folderPath.toWideCharPointer(), GetFileExInfoStandard, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return 0;

    const auto& time = information.ftLastWriteTime;
    // The high half must be widened before the shift, or its bits would be lost: halves of 1 and 2
    // make 4294967298.
    return static_cast<int64_t>(uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime);
#else
    // The word struct is needed, since a function called stat hides the type's name.
    struct stat information = {};
    if (::stat(folderPath.toRawUTF8(), &information) != 0 || !S_ISDIR(information.st_mode))
        return 0;

    // Whole nanoseconds: 2 s and 5 ns make 2000000005. The braces widen the seconds to 64 bits
    // before the multiplication.
    return int64_t{information.st_mtim.tv_sec} * 1'000'000'000 + information.st_mtim.tv_nsec;
#endif
}

bool AppDataFolders::findUserFile(const juce::String& relativePath, juce::String& fullPath) const
{
    return findBelow(userRoot, relativePath, fullPath);
}

bool AppDataFolders::findFactoryFile(const juce::String& relativePath, juce::String& fullPath) const
{
    return findBelow(factoryRoot, relativePath, fullPath);
}

std::unique_ptr<juce::MemoryBlock> AppDataFolders::loadFile(const juce::String& path, uint64_t maxBytes) const
{
    // getChildFile() returns an absolute path unchanged, which is how a full path from
    // findUserFile() works here.
    auto data = readRegularFile(userRoot.getChildFile(path), maxBytes);
    return data ? std::make_unique<juce::MemoryBlock>(std::move(*data)) : nullptr;
}

bool AppDataFolders::saveFile(const juce::String& folderPath, const juce::String& fileName,
                              const juce::MemoryBlock& data) const
{
    auto folder = userRoot;
    for (const auto& part : juce::StringArray::fromTokens(folderPath, "/", {}))
    {
        folder = childOf(folder, part);
        // A file in the place of a folder ends the save; folders made for earlier parts stay.
        if (folder.existsAsFile())
        {
            std::cout << "Invalid path (pathname is file)\n";
            return false;
        }
        folder.createDirectory();
    }

    // Empty data writes no file and counts as success, and an older file of that name stays.
    return data.isEmpty() || replaceFile(childOf(folder, fileName), data);
}

} // namespace velvane
