/*
 * Writes a model's words section by section, in the order of the section numbers, each word as its
 * bytes lie in memory and with nothing added between them.
 */
#include "content/ModelWriter.h"

#include "voice/PianoModelFormat.h"

namespace velvane
{

juce::MemoryBlock writeModelBlob(const PianoModel& model)
{
    juce::MemoryBlock blob;
    for (int section = 0; section < numModelSections; ++section)
        forEachModelWord(model, static_cast<ModelSection>(section),
                         [&](auto word) { blob.append(&word, sizeof word); });
    return blob;
}

} // namespace velvane
