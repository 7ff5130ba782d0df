// A key-noise instrument, played. The bytes are its parts, each after its length in little-endian bytes:
// "instrument.json" after two, then the samples "s0", "s1" and so on after four each. A length that reaches
// past the end takes what is left. The archive is made of them here, so that the fuzzer spends its time on
// the JSON and the samples rather than on the archive's table, which has a fuzzer of its own.

#include "Fuzzing.h"

#include "content/ArchiveWriter.h"
#include "voice/NoteSampleLayer.h"

namespace
{

using namespace velvane;

constexpr int sampleRate = 48000;
constexpr int blockLength = 512;

class Parts
{
public:
    explicit Parts(ByteView bytes) : rest(bytes) {}

    bool isAtEnd() const { return rest.empty(); }

    template <typename Length>
    juce::MemoryBlock next()
    {
        Length length{};
        const auto lengthBytes = std::min(sizeof length, rest.size());
        std::memcpy(&length, rest.data(), lengthBytes);
        rest = rest.subspan(lengthBytes);

        const auto part = rest.first(std::min<size_t>(length, rest.size()));
        rest = rest.subspan(part.size());
        return {part.data(), part.size()};
    }

private:
    ByteView rest;
};

juce::MemoryBlock instrumentOf(ByteView bytes)
{
    Parts parts(bytes);
    ArchiveWriter archive;
    archive.add("instrument.json", parts.next<uint16_t>());
    for (int i = 0; !parts.isAtEnd(); ++i)
        archive.add("s" + juce::String(i), parts.next<uint32_t>());
    return archive.toBlock();
}

/** Keys across the keyboard, each at its own velocity, struck and let go. The voices are never rendered,
    since they would take most of the time, so every released key plays the softest note-off sample of its
    zone. */
struct Rig
{
    Rig()
    {
        synth.prepare(sampleRate, blockLength);
        for (int key = 0; key < numMidiNotes; key += 5)
        {
            strike.addEvent(juce::MidiMessage::noteOn(1, key, static_cast<juce::uint8>(key)), key);
            release.addEvent(juce::MidiMessage::noteOff(1, key), 2 * key);
        }
    }

    void play(NoteSampleLayer& layer)
    {
        for (const auto* midi : {&strike, &release})
        {
            juce::AudioBuffer<float> output(1, blockLength);
            output.clear();
            layer.processNoteOns(output.getArrayOfWritePointers(), 1, *midi, blockLength, synth);
        }
    }

    PianoModel model;
    SettingsBlock settings;
    EPSynth synth{model, settings};
    juce::MidiBuffer strike, release;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Rig rig;

    const auto instrument = instrumentOf(fuzz::bytesOf(data, size));
    NoteSampleLayer layer(rig.settings);
    layer.loadInstruments(instrument, instrument);
    layer.prepare(sampleRate);
    rig.play(layer);
    return 0;
}
