#include "files/ArchiveFormat.h"

namespace velvane
{

std::optional<size_t> ArchiveTable::sizeOf(ByteView startOfFile, uint64_t fileSize)
{
    ArchiveHead head;
    if (!WordReader(startOfFile).readOver(head) || head.magic != archiveMagic ||
        archiveTableBytes(head.count) > fileSize)
        return std::nullopt;

    return static_cast<size_t>(archiveTableBytes(head.count));
}

ArchiveTable::ArchiveTable(ByteView startOfFile, uint64_t fileSize) : archiveSize(fileSize)
{
    if (!sizeOf(startOfFile, std::min<uint64_t>(fileSize, startOfFile.size())))
        return;

    WordReader reader(startOfFile);
    ArchiveHead head;
    reader.readOver(head);
    entries.resize(head.count);

    for (auto& entry : entries)
    {
        ArchiveName field;
        reader.readOver(field);
        entry.name.assign(field.begin(), std::ranges::find(field, '\0'));
    }
    for (auto& entry : entries)
        entry.extent.offset = reader.read<uint32_t>();
    for (auto& entry : entries)
        entry.extent.size = reader.read<uint32_t>();
}

std::optional<ArchiveExtent> ArchiveTable::find(std::string_view name) const
{
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    if (name.size() >= sizeof(ArchiveName) || entry == entries.end() ||
        uint64_t{entry->extent.offset} + entry->extent.size > archiveSize)
        return std::nullopt;

    return entry->extent;
}

} // namespace velvane
