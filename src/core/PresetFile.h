#pragma once

// A preset file: a header of 16 bytes, then a state blob.

#include "files/Bytes.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace velvane
{

inline constexpr const char* presetFileExtension = "velvanepreset";

/** A file of exactly this size may do without the header. */
inline constexpr size_t rawPresetSize = 4919;

struct PresetFileHeader
{
    uint32_t manufacturerCode = fourCharacterCode("Mosv");
    uint32_t pluginCode = fourCharacterCode("Q9bd");
    uint32_t formatWord = 0x01000000; // written, never examined
    uint32_t fileLength = 0;          // with the header
};

static_assert(sizeof(PresetFileHeader) == 16);

/** The file that holds this state blob. */
juce::MemoryBlock writePresetFile(const juce::MemoryBlock& state);

/** The state blob inside the file; none when the file is no preset. */
std::optional<ByteView> findPresetState(ByteView file);

} // namespace velvane
