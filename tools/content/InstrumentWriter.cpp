/*
 * Turns interleaved float samples into a compact bit stream behind a small head, and puts such
 * samples into an archive with a JSON list of the zones that use them. Samples are packed in
 * blocks, each with its own bit width per channel, so quiet passages take less room.
 * writeInstrument() takes samples that are packed already and ties them to their zones by name
 * alone.
 */
#include "content/InstrumentWriter.h"

#include "content/ArchiveWriter.h"
#include "voice/PackedSampleFormat.h"

#include <bit>

namespace velvane
{
namespace
{

// Takes a field's highest bit first but fills each byte from its lowest bit up. Writing 6 (binary
// 110) in 3 bits to an empty stream sets bits 0 and 1, which makes the byte 3. Fields may straddle
// bytes.
class BitWriter
{
public:
    void write(uint32_t field, int numBits)
    {
        for (int bit = numBits - 1; bit >= 0; --bit, ++position)
        {
            if (position % 8 == 0)
                bytes.push_back(0);
            bytes.back() |= static_cast<uint8_t>((field >> bit & 1) << position % 8);
        }
    }

    std::vector<uint8_t> bytes;

private:
    size_t position = 0;
};

// Writes one width per channel, then a magnitude and a sign bit for each sample. The widths come
// first because the fields after them cannot be told apart without them.
void writeBlock(BitWriter& stream, std::span<const float> samples, const PackedSampleHead& head)
{
    const auto magnitudeOf = [&head](double sample)
    { return static_cast<uint32_t>(std::llround(std::min(std::abs(sample), 1.0) * head.fullScale())); };

    std::vector<int> widths(head.channelCount);
    for (size_t i = 0; i < samples.size(); ++i)
    {
        int& width = widths[i % widths.size()];
        // The loudest sample of the channel sets the width: a peak of 5 needs 3 bits. A silent
        // channel gets width 0, and its samples then take the sign bit alone.
        width = std::max(width, static_cast<int>(std::bit_width(magnitudeOf(samples[i]))));
    }

    for (const int width : widths)
        stream.write(static_cast<uint32_t>(width), PackedSampleHead::widthBits);

    for (size_t i = 0; i < samples.size(); ++i)
    {
        stream.write(magnitudeOf(samples[i]), widths[i % widths.size()]);
        stream.write(samples[i] < 0.0f ? 1 : 0, 1);
    }
}

juce::var objectOf(std::initializer_list<juce::NamedValueSet::NamedValue> properties)
{
    const juce::DynamicObject::Ptr object = new juce::DynamicObject();
    object->getProperties() = juce::NamedValueSet(properties);
    // The returned var holds its own reference, so the object outlives the local pointer.
    return object.get();
}

} // namespace

juce::MemoryBlock writePackedSample(std::span<const float> samples, const SamplePacking& packing)
{
    PackedSampleHead head;
    head.channelCount = static_cast<uint8_t>(packing.channelCount);
    head.bitDepth = static_cast<uint8_t>(packing.bitDepth);
    head.blockLength = static_cast<uint16_t>(packing.blockLength);
    head.frameCount = static_cast<uint32_t>(samples.size() / head.channelCount);

    BitWriter stream;
    // 64 frames of 2 channels make 128 samples. The last block may be shorter, and blocks follow
    // each other without filling up to a whole byte.
    const size_t samplesPerBlock = size_t{head.blockLength} * head.channelCount;
    for (size_t start = 0; start < samples.size(); start += samplesPerBlock)
        writeBlock(stream, samples.subspan(start, std::min(samplesPerBlock, samples.size() - start)), head);

    juce::MemoryBlock packed(&head, sizeof head);
    packed.append(stream.bytes.data(), stream.bytes.size());
    return packed;
}

juce::MemoryBlock writeInstrument(const std::vector<ZoneDescription>& zones)
{
    ArchiveWriter archive;
    juce::Array<juce::var> zoneList;

    for (const auto& zone : zones)
    {
        juce::Array<juce::var> sampleList;
        for (const auto& sample : zone.samples)
        {
            archive.add(sample.name, sample.packed);
            sampleList.add(objectOf({{"name", sample.name},
                                     {"samplerate", sample.sampleRate},
                                     {"fundamental", sample.fundamental},
                                     {"loop", sample.loop},
                                     {"loopStart", sample.loopStart},
                                     {"loopEnd", sample.loopEnd}}));
        }
        zoneList.add(
            objectOf({{"noteStart", zone.noteStart}, {"noteEnd", zone.noteEnd}, {"samples", sampleList}}));
    }

    return archive.addText("instrument.json", juce::JSON::toString(objectOf({{"zones", zoneList}})))
        .toBlock();
}

} // namespace velvane
