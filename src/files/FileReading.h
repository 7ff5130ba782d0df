#pragma once

// The one way that the plug-in reads a file that it did not just write itself. Whatever a path names, this
// neither waits nor reads without end: a link is followed, but only a regular file is read, never a folder,
// a device, a FIFO or a socket, and only when it is no larger than its kind may be.

#include <juce_core/juce_core.h>

#include <optional>

namespace velvane
{

/** The most that a file of each kind may hold: some thirty times the largest that ships, and little enough
    for a host to hold without harm. */
namespace maxFileBytes
{
inline constexpr uint64_t preset = 64 << 10;       // 716 bytes, or 4919 for a bare state
inline constexpr uint64_t settings = 64 << 10;     // the zoom alone
inline constexpr uint64_t model = 64 << 10;        // 1540 bytes
inline constexpr uint64_t json = 1 << 20;          // an index or an instrument's zones: 30 KB
inline constexpr uint64_t picture = 64 << 20;      // 400 KB
inline constexpr uint64_t pack = 64 << 20;         // 1 MB
inline constexpr uint64_t instrument = 64 << 20;   // 2 MB
inline constexpr uint64_t assetArchive = 64 << 20; // 1 MB
} // namespace maxFileBytes

/** A regular file, open for reading as long as this lives. */
class RegularFile
{
public:
    /** Not open unless the path leads to a regular file of at most maxBytes. */
    RegularFile(const juce::File& file, uint64_t maxBytes);
    ~RegularFile();

    bool isOpen() const { return handle != closed; }

    /** As it was when it was opened. */
    uint64_t getSize() const { return size; }

    /** None unless all of it is there. */
    std::optional<juce::MemoryBlock> read(uint64_t offset, uint64_t count) const;

private:
#if JUCE_WINDOWS
    using Handle = void*;
#else
    using Handle = int;
#endif
    static const Handle closed;

    Handle handle = closed;
    uint64_t size = 0;

    JUCE_DECLARE_NON_COPYABLE(RegularFile)
};

/** The whole of a regular file of at most maxBytes. */
std::optional<juce::MemoryBlock> readRegularFile(const juce::File& file, uint64_t maxBytes);

/** Where the path below the folder leads once every link on the way is followed; none when nothing is
    there, or when it lies outside the folder's own real place. */
std::optional<juce::File> realFileInside(const juce::File& folder, const juce::String& relativePath);

} // namespace velvane
