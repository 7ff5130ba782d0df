#pragma once

// An archive held whole in memory, so that its entries can be used in place, also on the audio thread.

#include "files/ArchiveFormat.h"

#include <juce_core/juce_core.h>

namespace velvane
{

class InstrumentArchive
{
public:
    /** Replaces what was held. False, and nothing is held, when the bytes are no archive. */
    bool load(juce::MemoryBlock file);

    /** The entry's bytes, which last until the next load. */
    std::optional<ByteView> find(std::string_view name) const;

private:
    juce::MemoryBlock data;
    ArchiveTable table;
};

} // namespace velvane
