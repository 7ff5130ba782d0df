#pragma once

// The container that instrument files, piano packs and the window's assets all come in:
//
//   ArchiveHead | count names of 64 bytes | count offsets | count sizes | the entries' data
//
// A reader takes the first 32 bytes to ArchiveTable::sizeOf(), then that many to an ArchiveTable, which
// says where in the file an entry lies.

#include "files/WordReader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velvane
{

inline constexpr uint32_t archiveMagic = fourCharacterCode("mvar");

struct ArchiveHead
{
    uint32_t magic = archiveMagic;
    uint32_t count = 0;
    std::array<uint32_t, 6> reserved{};
};

static_assert(sizeof(ArchiveHead) == 32);

/** Ends at the first zero; a field without one names nothing. */
using ArchiveName = std::array<char, 64>;

/** Of the head and the three tables together. */
constexpr uint64_t archiveTableBytes(uint64_t count)
{
    return sizeof(ArchiveHead) + count * (sizeof(ArchiveName) + 2 * sizeof(uint32_t));
}

/** In bytes from the start of the file. */
struct ArchiveExtent
{
    uint32_t offset = 0, size = 0;
};

class ArchiveTable
{
public:
    /** How many bytes the head and tables take. None when the file is no archive or they do not fit it. */
    static std::optional<size_t> sizeOf(ByteView startOfFile, uint64_t fileSize);

    ArchiveTable() = default;

    /** Has no entries unless the bytes hold the head and tables whole. Keeps no pointer to them. */
    ArchiveTable(ByteView startOfFile, uint64_t fileSize);

    /** The first entry of exactly that name; none when it reaches past the end of the file. */
    std::optional<ArchiveExtent> find(std::string_view name) const;

private:
    // By name, rather than in a list to search through: an instrument names an entry for every sample that
    // it describes, and a file may hold a table of a million entries.
    std::unordered_map<std::string, ArchiveExtent> entries;
    uint64_t archiveSize = 0;
};

} // namespace velvane
