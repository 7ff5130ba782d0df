/*
 * Times a NoteSampleLayer by itself, one audio block per iteration. A packed, looped sine serves
 * as the instrument of both banks, and one burst of notes before the first block sets the players
 * going for the whole run.
 */
#include "Bench.h"
#include "support/Fixtures.h"
#include "support/Signal.h"
#include "voice/NoteSampleLayer.h"

namespace velvane::bench
{
namespace
{

/** Looped samples keep every player of both banks busy, which real key noises do only for a moment. */
void sampleLayer(benchmark::State& state)
{
    const auto instrument =
        test::instrumentOf({.name = "tone",
                            .packed = writePackedSample(test::sine(997.0, sampleRate, 1.0)),
                            .sampleRate = 50000,
                            .loop = true});

    const PianoModel model;
    const SettingsBlock settings;
    const EPSynth synth(model, settings);
    NoteSampleLayer layer(settings);
    layer.loadInstruments(instrument, instrument);
    layer.prepare(sampleRate);

    juce::MidiBuffer midi;
    // One key for each player of a bank, each with a note-off and a note-on at the start of the
    // block.
    for (int key = 0; key < static_cast<int>(NoteSampleLayer::playersPerBank); ++key)
    {
        midi.addEvent(juce::MidiMessage::noteOff(1, key), 0);
        midi.addEvent(juce::MidiMessage::noteOn(1, key, 0.8f), 0);
    }

    juce::AudioBuffer<float> buffer(1, blockSize);
    runBlocks(state,
              [&]
              {
                  buffer.clear();
                  layer.processNoteOns(buffer.getArrayOfWritePointers(), 1, midi, blockSize, synth);
                  // Only the first block carries the notes; later ones render the loops already
                  // running.
                  midi.clear();
              });
}

BENCHMARK(sampleLayer)->Name("stage/key noises, 64 players");

} // namespace
} // namespace velvane::bench
