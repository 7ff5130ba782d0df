/*
 * Puts a state blob behind a header and finds it again in a file's bytes.
 */
#include "core/PresetFile.h"

#include "files/WordReader.h"

namespace velvane
{

juce::MemoryBlock writePresetFile(const juce::MemoryBlock& state)
{
    PresetFileHeader header;
    header.fileLength = static_cast<uint32_t>(sizeof header + state.getSize());

    juce::MemoryBlock file(&header, sizeof header);
    file.append(state.getData(), state.getSize());
    return file;
}

std::optional<ByteView> findPresetState(ByteView file)
{
    constexpr PresetFileHeader ours;
    PresetFileHeader header;
    // A header alone is refused too, as at least one state byte must follow.
    if (file.size() <= sizeof header)
        return std::nullopt;

    WordReader(file).readOver(header);
    // Without the manufacturer's code the bytes may still be a bare state, told by its size alone.
    if (header.manufacturerCode != ours.manufacturerCode)
        return file.size() == rawPresetSize ? std::optional(file) : std::nullopt;

    if (header.pluginCode != ours.pluginCode || header.fileLength != file.size())
        return std::nullopt;

    return file.subspan(sizeof header);
}

} // namespace velvane
