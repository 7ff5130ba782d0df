#pragma once

// Builds an archive: add() the entries, then take toBlock().

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace velvane
{

class ArchiveWriter
{
public:
    /** Throws std::length_error when the name takes more than 63 bytes. */
    ArchiveWriter& add(const juce::String& name, juce::MemoryBlock data);

    /** As UTF-8. */
    ArchiveWriter& addText(const juce::String& name, const juce::String& text);

    juce::MemoryBlock toBlock() const;

private:
    struct Entry
    {
        std::string name;
        juce::MemoryBlock data;
    };

    std::vector<Entry> entries;
};

} // namespace velvane
