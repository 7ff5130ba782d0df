#pragma once

// The data folder, below which lies every file that the plug-in reads or writes:
// allUsersDataFolder()/Mossvinde/<product>. Relative paths are written with "/".

#include <juce_core/juce_core.h>

namespace velvane
{

/** C:\ProgramData on Windows. Elsewhere $XDG_DATA_HOME or ~/.local/share, so that no root is needed. */
juce::File allUsersDataFolder();

#if JUCE_WINDOWS
/** For the tests, which on Windows have no environment variable to keep them out of the real folder. */
void moveAllUsersDataFolder(const juce::File& folder);
#endif

class AppDataFolders
{
public:
    /** Touches no file. */
    explicit AppDataFolders(const juce::String& product);

    /** The full path; empty when nothing is there. */
    static juce::String resolve(const juce::String& product, const juce::String& relativePath);

    /** The full paths of a folder's own entries, in the order of their code points. */
    static juce::StringArray listFolder(const juce::String& folderPath, juce::File::TypesOfFileToFind kind,
                                        const juce::String& wildcard);

    /** Changes whenever a file or folder is added to the folder, removed from it or renamed in it, which
        sets the folder's modification time; 0 when there is no folder. It costs one call of the system and
        lists nothing. The time is kept to the file system's finest step, where JUCE's has whole seconds. */
    static int64_t changeStampOf(const juce::String& folderPath);

    /** Set the full path, and say whether anything is there. */
    bool findUserFile(const juce::String& relativePath, juce::String& fullPath) const;
    bool findFactoryFile(const juce::String& relativePath, juce::String& fullPath) const;

    /** Takes a full path too. Null unless it is a regular file of at most maxBytes that can be read whole. */
    std::unique_ptr<juce::MemoryBlock> loadFile(const juce::String& path, uint64_t maxBytes) const;

    /** Creates the folders on the way. When it fails, an older file of that name is as it was. */
    bool saveFile(const juce::String& folderPath, const juce::String& fileName,
                  const juce::MemoryBlock& data) const;

    const juce::File dataFolder;

    // One and the same here; a sandboxed platform would keep the user's files elsewhere.
    const juce::File userRoot{dataFolder};
    const juce::File factoryRoot{dataFolder};
};

} // namespace velvane
