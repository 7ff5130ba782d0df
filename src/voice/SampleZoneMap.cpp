#include "voice/SampleZoneMap.h"

#include "files/Json.h"

namespace velvane
{
namespace
{

constexpr int lastFrameMark = -1;

/** "M" and a MIDI note, or any other character and a frequency. */
float readFundamentalHz(const juce::String& text)
{
    const auto number = text.substring(1);
    if (!number.containsAnyOf("0123456789"))
        return 0.0f;

    const double value = numberInText(number);
    return numberFrom<float>(text.startsWithChar('M') ? equalTemperedHz(value) : value);
}

std::optional<InstrumentSample> readSample(const juce::var& object, const InstrumentArchive& archive)
{
    const auto packed = archive.find(object["name"].toString().toRawUTF8());
    PackedSampleHead head;
    if (!packed || !WordReader(*packed).readOver(head) || !head.isPlayable())
        return std::nullopt;

    InstrumentSample sample;
    sample.fundamental = readFundamentalHz(object["fundamental"].toString());
    sample.sampleRate = static_cast<float>(numberFrom<int>(object["samplerate"]));
    sample.frameCount = head.frameCount;
    sample.packed = *packed;
    sample.startState = sample.loopStartState = PackedSampleDecoder(head, packed->subspan(sizeof head));

    sample.loop = object["loop"];
    sample.loopStart = numberFrom<int>(object["loopStart"]);
    sample.loopEnd = numberFrom<int>(object["loopEnd"]);
    if (sample.loopEnd == lastFrameMark)
        sample.loopEnd = head.frameCount - 1;

    if (sample.sampleRate <= 0.0f ||
        (sample.loop && (sample.loopStart < 0 || sample.loopEnd <= sample.loopStart)))
        return std::nullopt;
    return sample;
}

SampleZone readZone(const juce::var& object, const InstrumentArchive& archive)
{
    SampleZone zone{numberFrom<int>(object["noteStart"]), numberFrom<int>(object["noteEnd"]), {}};
    for (const auto& description : elementsOf(object["samples"]))
        if (const auto sample = readSample(description, archive))
            zone.samples.push_back(*sample);
    return zone;
}

} // namespace

double equalTemperedHz(double note)
{
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}

void SampleZoneMap::load(juce::MemoryBlock instrumentFile)
{
    const uint64_t fileBytes = instrumentFile.getSize();
    archive.load(std::move(instrumentFile));
    const auto instrument = parseJson(archive.find("instrument.json").value_or(ByteView()));

    zones.clear();
    for (const auto& description : elementsOf(instrument["zones"]))
        zones.push_back(readZone(description, archive));

    // A block takes six bits at the least, so samples whose bytes lie apart hold at most four blocks for
    // every three bytes of the file.
    findLoopStarts(2 * fileBytes);

    // Where zones overlap, the last one wins.
    zoneByNote.fill(nullptr);
    for (const auto& zone : zones)
        for (int note = std::max(zone.noteStart, 0); note <= std::min(zone.noteEnd, numMidiNotes - 1); ++note)
            zoneByNote[static_cast<size_t>(note)] = &zone;
}

// Each looped sample needs a reading position at its loop start, which only a walk through the blocks
// before it can find. Descriptions that name the same bytes share one walk, taken in the order of their loop
// starts. A file can still hold many samples whose bytes overlap, each of which needs a walk of its own: once
// the walks come to the most blocks given, the looped samples that are left are left out.
void SampleZoneMap::findLoopStarts(uint64_t mostBlocks)
{
    std::vector<InstrumentSample*> looped;
    for (auto& zone : zones)
        for (auto& sample : zone.samples)
            if (sample.loop)
                looped.push_back(&sample);

    const auto placeOf = [](const InstrumentSample* sample)
    { return std::tuple(sample->packed.data(), sample->packed.size(), sample->loopStart); };
    std::ranges::sort(looped, {}, placeOf);

    steppedOver = 0;
    const InstrumentSample* previous = nullptr;
    for (auto* sample : looped)
    {
        if (steppedOver > mostBlocks)
        {
            sample->frameCount = 0;
            continue;
        }

        const bool sameBytes = previous != nullptr && previous->packed.data() == sample->packed.data() &&
                               previous->packed.size() == sample->packed.size();
        if (sameBytes)
            sample->loopStartState = previous->loopStartState;
        steppedOver += sample->loopStartState.seek(static_cast<uint32_t>(sample->loopStart));
        previous = sample;
    }

    for (auto& zone : zones)
        std::erase_if(zone.samples, [](const auto& sample) { return sample.frameCount == 0; });
}

const InstrumentSample* SampleZoneMap::select(int note, int velocity) const
{
    const auto* zone = zoneByNote[static_cast<size_t>(note)];
    if (zone == nullptr || zone->samples.empty())
        return nullptr;

    const double share = static_cast<double>(std::clamp(velocity, 0, maxVelocity)) / maxVelocity;
    const auto index = std::lround(share * static_cast<double>(zone->samples.size() - 1));
    return &zone->samples[static_cast<size_t>(index)];
}

bool SampleZoneMap::servesEveryNote() const
{
    return std::ranges::all_of(zoneByNote,
                               [](const auto* zone) { return zone != nullptr && !zone->samples.empty(); });
}

} // namespace velvane
