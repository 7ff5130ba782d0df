/*
 * Builds sample files as memory blocks, with the program's own writers, so that a test can feed
 * them to a reader or change bytes first. installKeyNoises is the one that touches the disk: it
 * writes its blocks into a scratch data folder.
 */
#pragma once

// Small, good files of every kind that the plug-in reads.

#include "content/ArchiveWriter.h"
#include "content/InstrumentWriter.h"
#include "content/ModelWriter.h"
#include "core/PresetFile.h"
#include "core/StateBlob.h"
#include "support/DataFolder.h"

namespace velvane::test
{

inline juce::MemoryBlock blobOf(const StateBlob& state)
{
    juce::MemoryBlock blob;
    state.appendTo(blob);
    return blob;
}

inline juce::MemoryBlock presetFileOf(const StateBlob& state = {})
{
    return writePresetFile(blobOf(state));
}

// The title is pasted into the JSON unescaped, so it must hold no quote or backslash.
inline juce::MemoryBlock packOf(const juce::String& title, const PianoModel& model = {})
{
    return ArchiveWriter()
        .addText("index.json", R"({"Global": {"piano": "model.bin", "title": ")" + title + R"("}})")
        .add("model.bin", writeModelBlob(model))
        .toBlock();
}

/** Every key plays this one sample. */
inline juce::MemoryBlock instrumentOf(const SampleDescription& sample)
{
    return writeInstrument({{.samples = {sample}}});
}

// Without a second block, the note-off file is an instrument written from an empty list.
inline void installKeyNoises(const ScratchDataFolder& data, const juce::MemoryBlock& noteOn,
                             const juce::MemoryBlock& noteOff = writeInstrument({}))
{
    data.write("appdata/EPNoteOn.instr", noteOn);
    data.write("appdata/EPNoteoff.instr", noteOff);
}

/** A piano of which only the key noises are heard. */
inline PianoModel mutedPiano()
{
    PianoModel model;
    model.toneLevel = model.partialLevel = 0.0f;
    return model;
}

// Groups the digits by four bytes: five bytes give "00112233 44".
inline juce::String hexOf(const juce::MemoryBlock& bytes)
{
    return juce::String::toHexString(bytes.getData(), static_cast<int>(bytes.getSize()), 4);
}

} // namespace velvane::test
