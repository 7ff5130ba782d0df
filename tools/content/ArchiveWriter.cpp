/*
 * Collects named blocks of bytes and lays them out as one archive: a head with their count, then
 * all names, all offsets, all sizes, and the data back to back. Each of these runs in the order of
 * the add() calls, so one index finds an entry in all of them.
 */
#include "content/ArchiveWriter.h"

#include "files/ArchiveFormat.h"

#include <stdexcept>

namespace velvane
{

ArchiveWriter& ArchiveWriter::add(const juce::String& name, juce::MemoryBlock data)
{
    // Counts bytes, not characters, and refuses a name that would fill the field, so at least one
    // zero byte follows each name.
    if (name.getNumBytesAsUTF8() >= sizeof(ArchiveName))
        throw std::length_error("Too long a name for an archive entry: " + name.toStdString());

    entries.push_back({name.toStdString(), std::move(data)});
    return *this;
}

ArchiveWriter& ArchiveWriter::addText(const juce::String& name, const juce::String& text)
{
    return add(name, {text.toRawUTF8(), text.getNumBytesAsUTF8()});
}

juce::MemoryBlock ArchiveWriter::toBlock() const
{
    juce::MemoryOutputStream file;
    const auto write = [&file](const auto& record) { file.write(&record, sizeof record); };

    write(ArchiveHead{.count = static_cast<uint32_t>(entries.size())});

    for (const auto& entry : entries)
    {
        ArchiveName field{};
        std::ranges::copy(entry.name, field.begin());
        write(field);
    }

    // The first entry's data follows the tables. If it is 10 bytes long, the second offset is 10
    // higher.
    auto offset = archiveTableBytes(entries.size());
    for (const auto& entry : entries)
    {
        write(static_cast<uint32_t>(offset));
        offset += entry.data.getSize();
    }

    for (const auto& entry : entries)
        write(static_cast<uint32_t>(entry.data.getSize()));
    for (const auto& entry : entries)
        file << entry.data;

    return file.getMemoryBlock();
}

} // namespace velvane
