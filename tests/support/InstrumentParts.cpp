/*
 * Splits a block into JSON and sample for an archive, and joins the two again.
 */
#include "support/InstrumentParts.h"

#include "content/ArchiveWriter.h"
#include "files/WordReader.h"

namespace velvane::test
{

juce::MemoryBlock instrumentFromParts(const juce::MemoryBlock& parts)
{
    WordReader reader(bytesOf(parts));
    uint16_t jsonSize = 0;
    reader.readOver(jsonSize);

    const auto rest = bytesOf(parts).subspan(std::min(sizeof jsonSize, parts.getSize()));
    // A stated length beyond the end is cut: 500 with 10 bytes left gives 10 bytes of JSON and an
    // empty sample.
    const auto json = rest.first(std::min<size_t>(jsonSize, rest.size()));
    const auto sample = rest.subspan(json.size());
    return ArchiveWriter()
        .add("instrument.json", {json.data(), json.size()})
        .add("s0", {sample.data(), sample.size()})
        .toBlock();
}

juce::MemoryBlock partsOf(const juce::String& json, const juce::MemoryBlock& sample)
{
    juce::MemoryOutputStream parts;
    // Two bytes hold at most 65535, so longer JSON would not come back whole.
    parts.writeShort(static_cast<short>(json.getNumBytesAsUTF8()));
    parts << json << sample;
    return parts.getMemoryBlock();
}

} // namespace velvane::test
