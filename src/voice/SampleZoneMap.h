#pragma once

// An instrument file, read: which sample each key plays at each velocity.

#include "files/InstrumentArchive.h"
#include "voice/PackedSampleDecoder.h"
#include "voice/PianoModel.h"

namespace velvane
{

inline constexpr int maxVelocity = 127;

/** Of a MIDI note, with A4 at 440 Hz. */
double equalTemperedHz(double note);

struct InstrumentSample
{
    float fundamental = 0.0f; // Hz; 0 plays untransposed
    float sampleRate = 0.0f;
    uint32_t frameCount = 0;
    PackedSampleDecoder startState;

    bool loop = false;
    int64_t loopStart = 0, loopEnd = 0;
    PackedSampleDecoder loopStartState;
};

struct SampleZone
{
    int noteStart = 0, noteEnd = 0;        // both included
    std::vector<InstrumentSample> samples; // softest first
};

class SampleZoneMap
{
public:
    SampleZoneMap() = default;

    /** Leaves out the samples that cannot be played. Whatever came from select() before is gone. */
    void load(juce::MemoryBlock instrumentFile);

    /** Null when the note has no zone, or its zone no samples. */
    const InstrumentSample* select(int note, int velocity) const;

    bool servesEveryNote() const;

private:
    InstrumentArchive archive;
    std::vector<SampleZone> zones;
    std::array<const SampleZone*, numMidiNotes> zoneByNote{};

    JUCE_DECLARE_NON_COPYABLE(SampleZoneMap)
};

} // namespace velvane
