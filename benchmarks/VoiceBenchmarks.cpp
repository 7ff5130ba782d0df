/*
 * Times the synth's voices without the effects, playing chords of as many notes as there are
 * voices. One pair of benchmarks compares plain rendering with rendering in lanes of 4 or 8, each
 * with the default and a saturating model; both go through playChords. The last one measures only
 * the block that strikes a chord again.
 */
#include "Bench.h"
#include "support/Voices.h"

namespace velvane::bench
{
namespace
{

PianoModel modelFor(const benchmark::State& state)
{
    return state.range(0) != 0 ? test::saturatingModel() : PianoModel();
}

void playChords(benchmark::State& state, EPSynth& synth)
{
    synth.prepare(sampleRate, blockSize);

    juce::AudioBuffer<float> buffer(1, blockSize);
    HeldChord chord(EPSynth::numVoices);
    runBlocks(state,
              [&]
              {
                  buffer.clear();
                  synth.renderNextBlock(buffer, chord.nextBlock(), 0, blockSize);
              });
}

void plainVoices(benchmark::State& state)
{
    const PianoModel model = modelFor(state);
    const SettingsBlock settings;
    test::PlainSynth synth(model, settings);
    playChords(state, synth);
}

void voiceLanes(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(1));
    // SkipWithError only marks the run, so the function must also return before it sets a width
    // that the processor cannot run.
    if (width > EPSynth::widestLanes())
    {
        state.SkipWithError("This processor has no AVX2.");
        return;
    }

    const PianoModel model = modelFor(state);
    const SettingsBlock settings;
    EPSynth synth(model, settings);
    // Set before playChords prepares the synth.
    synth.setLaneWidth(width);
    playChords(state, synth);
}

/** The block that strikes a chord of 64 notes again, each note taking a voice from one that sounds, in median
    blocks: with EPSynth's way to the voice to steal, and with JUCE's own, which allocates and sorts. */
void restrikingChords(benchmark::State& state)
{
    const juce::ScopedNoDenormals noDenormals;
    const PianoModel model;
    const SettingsBlock settings;
    // Both kinds are held as an EPSynth, so the same code below drives either.
    const auto synth = state.range(0) != 0 ? std::make_unique<test::JuceStealingSynth>(model, settings)
                                           : std::make_unique<EPSynth>(model, settings);
    synth->prepare(sampleRate, blockSize);

    // One block in 16 strikes the chord, so the median of all blocks is still that of an ordinary
    // one.
    constexpr int blocksBetweenStrikes = 16;
    HeldChord chord(EPSynth::numVoices, blocksBetweenStrikes);
    juce::AudioBuffer<float> buffer(1, blockSize);
    const auto playBlock = [&]
    {
        buffer.clear();
        synth->renderNextBlock(buffer, chord.nextBlock(), 0, blockSize);
    };
    // The first strike finds free voices and is left out. These 16 blocks are one full round, so
    // the measured run begins with a strike.
    for (int block = 0; block < blocksBetweenStrikes; ++block)
        playBlock();

    WorkMeter meter;
    BlockCosts costs;
    // Under callgrind each block is dumped to a file and read back, so 4 * 16 = 64 blocks must do,
    // instead of 200 * 16 = 3200.
    const int numStrikes = meter.countsInstructions() ? 4 : 200;
    for (auto _ : state)
        for (int block = 0; block < numStrikes * blocksBetweenStrikes; ++block)
        {
            const bool strikes = chord.strikesNext();
            costs.add(meter.measure(playBlock), strikes);
        }

    state.SetLabel(meter.unit());
    state.counters["re-strike"] = costs.markedMedian() / costs.median();
}

BENCHMARK(plainVoices)->Name("64 voices/plain")->ArgName("saturating")->Arg(0)->Arg(1);
BENCHMARK(voiceLanes)
    ->Name("64 voices/lanes")
    ->ArgNames({"saturating", "width"})
    ->ArgsProduct({{0, 1}, {4, 8}});
BENCHMARK(restrikingChords)
    ->Name("64 voices/re-strike")
    ->ArgName("JUCE's stealing")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1);

} // namespace
} // namespace velvane::bench
