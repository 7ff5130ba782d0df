/*
 * Checks an archive's head, then reads its tables into a map from name to extent. Whether the
 * tables fit is settled before anything is allocated for them; whether an entry's data fits is
 * settled only in find(), so one bad extent leaves the others usable.
 */
#include "files/ArchiveFormat.h"

namespace velvane
{

std::optional<size_t> ArchiveTable::sizeOf(ByteView startOfFile, uint64_t fileSize)
{
    ArchiveHead head;
    // A count of 3 needs 32 + 3 * 72 = 248 bytes.
    if (!WordReader(startOfFile).readOver(head) || head.magic != archiveMagic ||
        archiveTableBytes(head.count) > fileSize)
        return std::nullopt;

    return static_cast<size_t>(archiveTableBytes(head.count));
}

ArchiveTable::ArchiveTable(ByteView startOfFile, uint64_t fileSize) : archiveSize(fileSize)
{
    // The smaller size counts, because the tables must lie whole in the bytes at hand, not merely
    // in the file.
    if (!sizeOf(startOfFile, std::min<uint64_t>(fileSize, startOfFile.size())))
        return;

    WordReader reader(startOfFile);
    ArchiveHead head;
    reader.readOver(head);

    std::vector<std::string> names(head.count);
    for (auto& name : names)
    {
        ArchiveName field;
        reader.readOver(field);
        name.assign(field.begin(), std::ranges::find(field, '\0'));
    }
    std::vector<ArchiveExtent> extents(head.count);
    for (auto& extent : extents)
        extent.offset = reader.read<uint32_t>();
    for (auto& extent : extents)
        extent.size = reader.read<uint32_t>();

    // Of entries with one name, the first is found.
    entries.reserve(head.count);
    for (size_t i = 0; i < names.size(); ++i)
        entries.try_emplace(std::move(names[i]), extents[i]);
}

std::optional<ArchiveExtent> ArchiveTable::find(std::string_view name) const
{
    const auto entry = entries.find(std::string(name));
    // A name of 64 characters can only come from a field without a zero, so it is refused. The sum
    // is made in 64 bits, where two 32-bit numbers cannot wrap.
    if (name.size() >= sizeof(ArchiveName) || entry == entries.end() ||
        uint64_t{entry->second.offset} + entry->second.size > archiveSize)
        return std::nullopt;

    return entry->second;
}

} // namespace velvane
