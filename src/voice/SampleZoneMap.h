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
    ByteView packed; // in the loaded file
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

    /** Of the last load: the blocks of packed samples that it stepped over to find where loops start, which
        is what loading costs beyond reading the file once. */
    uint64_t blocksSteppedOver() const { return steppedOver; }

private:
    void findLoopStarts(uint64_t mostBlocks);

    InstrumentArchive archive;
    std::vector<SampleZone> zones;
    uint64_t steppedOver = 0;
    std::array<const SampleZone*, numMidiNotes> zoneByNote{};

    JUCE_DECLARE_NON_COPYABLE(SampleZoneMap)
};

} // namespace velvane
