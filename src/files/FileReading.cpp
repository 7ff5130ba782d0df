/*
 * Opens files by path and reads them whole or in part, with one set of helpers for Windows and one
 * for POSIX systems behind the same names. RegularFile opens in its constructor, keeps the handle
 * and the size found then, and closes in its destructor; read checks the asked range against that
 * size before readAt loops until all bytes are there. readRegularFile does all of this in one
 * call. realFileInside reads nothing: it resolves both paths through realPathOf and compares the
 * results.
 */
#include "files/FileReading.h"

#include "files/Utf8.h"
#include "files/WindowsApi.h"

#if !JUCE_WINDOWS
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velvane
{
namespace
{

#if JUCE_WINDOWS

// A device such as CON answers to its name in every folder, so the kind is asked of what was opened.
HANDLE openRegular(const juce::File& file, uint64_t maxBytes, uint64_t& size)
{
    const HANDLE handle = CreateFileW(file.getFullPathName().toWideCharPointer(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return handle;

    BY_HANDLE_FILE_INFORMATION information{};
    LARGE_INTEGER length{};
    // Size is written only when all checks pass, so after a refusal the caller's value stays as it
    // was.
    if (GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && GetFileSizeEx(handle, &length) &&
        static_cast<uint64_t>(length.QuadPart) <= maxBytes)
    {
        size = static_cast<uint64_t>(length.QuadPart);
        return handle;
    }

    CloseHandle(handle);
    return INVALID_HANDLE_VALUE;
}

void closeHandle(HANDLE handle)
{
    CloseHandle(handle);
}

bool readAt(HANDLE handle, uint64_t offset, char* destination, uint64_t count)
{
    // ReadFile takes its count as a 32-bit DWORD, so a larger request goes in pieces: 3 GiB takes
    // at least three reads.
    constexpr uint64_t largestRead = 1 << 30;

    while (count > 0)
    {
        // The position travels with each read, split into halves: offset 0x100000002 gives Offset
        // 2 and OffsetHigh 1.
        OVERLAPPED position{};
        position.Offset = static_cast<DWORD>(offset);
        position.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD done = 0;
        // A read of 0 bytes means the end was reached early, as when the file has shrunk since it
        // was opened; going on would loop forever.
        if (!ReadFile(handle, destination, static_cast<DWORD>(std::min(count, largestRead)), &done,
                      &position) ||
            done == 0)
            return false;

        offset += done;
        destination += done;
        count -= done;
    }
    return true;
}

std::optional<juce::String> realPathOf(const juce::File& file)
{
    // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS, and realFileInside asks for
    // a folder's path too.
    const HANDLE handle = CreateFileW(file.getFullPathName().toWideCharPointer(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;

    std::vector<wchar_t> path(MAX_PATH);
    DWORD length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    // When the buffer is too small, the length returned is the one needed; otherwise it leaves out
    // the closing zero and so stays below the buffer's size.
    if (length >= path.size())
    {
        path.resize(length + 1);
        length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    }
    CloseHandle(handle);
    if (length == 0 || length >= path.size())
        return std::nullopt;

    // The answer comes as \\?\C:\... or \\?\UNC\server\...
    const juce::String real(path.data(), length);
    // Index 7 is the backslash after UNC, so \\?\UNC\server\share becomes \\server\share.
    if (real.startsWith("\\\\?\\UNC\\"))
        return "\\" + real.substring(7);
    return real.startsWith("\\\\?\\") ? real.substring(4) : real;
}

#else

int openRegular(const juce::File& file, uint64_t maxBytes, uint64_t& size)
{
    // Without O_NONBLOCK, opening a FIFO waits for somebody to write into it.
    const int descriptor =
        ::open(file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return descriptor;

    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<uint64_t>(status.st_size) <= maxBytes)
    {
        size = static_cast<uint64_t>(status.st_size);
        return descriptor;
    }

    ::close(descriptor);
    return -1;
}

void closeHandle(int descriptor)
{
    ::close(descriptor);
}

bool readAt(int descriptor, uint64_t offset, char* destination, uint64_t count)
{
    while (count > 0)
    {
        // pread may give fewer bytes than asked, so the loop goes on from where it stopped; an
        // interrupted call is repeated with nothing moved.
        const auto done = ::pread(descriptor, destination, count, static_cast<off_t>(offset));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;

        offset += static_cast<uint64_t>(done);
        destination += done;
        count -= static_cast<uint64_t>(done);
    }
    return true;
}

std::optional<juce::String> realPathOf(const juce::File& file)
{
    // Given a null buffer, realpath allocates the result with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> real(
        ::realpath(file.getFullPathName().toRawUTF8(), nullptr), &std::free);
    if (real == nullptr)
        return std::nullopt;

    return textFromUtf8(std::as_bytes(std::span(real.get(), std::strlen(real.get()))));
}

#endif

} // namespace

#if JUCE_WINDOWS
const RegularFile::Handle RegularFile::closed = INVALID_HANDLE_VALUE;
#else
const RegularFile::Handle RegularFile::closed = -1;
#endif

RegularFile::RegularFile(const juce::File& file, uint64_t maxBytes)
{
    handle = openRegular(file, maxBytes, size);
}

RegularFile::~RegularFile()
{
    if (isOpen())
        closeHandle(handle);
}

std::optional<juce::MemoryBlock> RegularFile::read(uint64_t offset, uint64_t count) const
{
    // Subtracting after the first test cannot wrap, while offset + count could. With size 100 and
    // offset 90, a count of 20 exceeds the 10 left and is refused.
    if (!isOpen() || offset > size || count > size - offset)
        return std::nullopt;

    juce::MemoryBlock bytes(static_cast<size_t>(count));
    if (!readAt(handle, offset, static_cast<char*>(bytes.getData()), count))
        return std::nullopt;
    return bytes;
}

std::optional<juce::MemoryBlock> readRegularFile(const juce::File& file, uint64_t maxBytes)
{
    const RegularFile regularFile(file, maxBytes);
    // A file that did not open also has size 0, but read gives none for it, and an empty block for
    // an empty file.
    return regularFile.read(0, regularFile.getSize());
}

std::optional<juce::File> realFileInside(const juce::File& folder, const juce::String& relativePath)
{
    // "./" keeps JUCE from reading a name that starts with "~" as somebody's home folder.
    const auto root = realPathOf(folder);
    const auto target = realPathOf(folder.getChildFile("./" + relativePath));
    // The folder itself is refused too, as it is not its own child.
    if (!root || !target || !juce::File(*target).isAChildOf(juce::File(*root)))
        return std::nullopt;

    return juce::File(*target);
}

} // namespace velvane
