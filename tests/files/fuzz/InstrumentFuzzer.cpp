// A key-noise instrument, played. The bytes are its parts, as the instruments' reproducers are kept: its JSON
// after the JSON's length, and then one sample. So the fuzzer spends its time on the JSON and the sample
// rather than on the archive's table, which has a fuzzer of its own.

#include "Fuzzing.h"

#include "support/InstrumentParts.h"
#include "voice/NoteSampleLayer.h"

namespace
{

using namespace velvane;

constexpr int sampleRate = 48000;
constexpr int blockLength = 512;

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

    const auto instrument = test::instrumentFromParts({data, size});
    NoteSampleLayer layer(rig.settings);
    layer.loadInstruments(instrument, instrument);
    layer.prepare(sampleRate);
    rig.play(layer);
    return 0;
}
