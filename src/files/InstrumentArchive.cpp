/*
 * Keeps an archive's bytes together with the table that finds entries in them by name.
 */
#include "files/InstrumentArchive.h"

namespace velvane
{

bool InstrumentArchive::load(juce::MemoryBlock file)
{
    const bool isArchive = ArchiveTable::sizeOf(bytesOf(file), file.getSize()).has_value();
    data = isArchive ? std::move(file) : juce::MemoryBlock();
    // Built from data, since file may have been moved from by now; a refused file leaves an empty
    // table.
    table = ArchiveTable(bytesOf(data), data.getSize());
    return isArchive;
}

std::optional<ByteView> InstrumentArchive::find(std::string_view name) const
{
    if (const auto extent = table.find(name))
        return bytesOf(data).subspan(extent->offset, extent->size);

    return std::nullopt;
}

} // namespace velvane
