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
    sample.startState = sample.loopStartState = PackedSampleDecoder(head, packed->subspan(sizeof head));

    sample.loop = object["loop"];
    sample.loopStart = numberFrom<int>(object["loopStart"]);
    sample.loopEnd = numberFrom<int>(object["loopEnd"]);
    if (sample.loopEnd == lastFrameMark)
        sample.loopEnd = head.frameCount - 1;

    if (sample.sampleRate <= 0.0f ||
        (sample.loop && (sample.loopStart < 0 || sample.loopEnd <= sample.loopStart)))
        return std::nullopt;

    if (sample.loop)
        sample.loopStartState.seek(static_cast<uint32_t>(sample.loopStart));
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
    archive.load(std::move(instrumentFile));
    const auto instrument = parseJson(archive.find("instrument.json").value_or(ByteView()));

    zones.clear();
    for (const auto& description : elementsOf(instrument["zones"]))
        zones.push_back(readZone(description, archive));

    // Where zones overlap, the last one wins.
    zoneByNote.fill(nullptr);
    for (const auto& zone : zones)
        for (int note = std::max(zone.noteStart, 0); note <= std::min(zone.noteEnd, numMidiNotes - 1); ++note)
            zoneByNote[static_cast<size_t>(note)] = &zone;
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
