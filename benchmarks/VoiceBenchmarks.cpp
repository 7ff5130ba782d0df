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
    if (width > EPSynth::widestLanes())
    {
        state.SkipWithError("This processor has no AVX2.");
        return;
    }

    const PianoModel model = modelFor(state);
    const SettingsBlock settings;
    EPSynth synth(model, settings);
    synth.setLaneWidth(width);
    playChords(state, synth);
}

BENCHMARK(plainVoices)->Name("64 voices/plain")->ArgName("saturating")->Arg(0)->Arg(1);
BENCHMARK(voiceLanes)
    ->Name("64 voices/lanes")
    ->ArgNames({"saturating", "width"})
    ->ArgsProduct({{0, 1}, {4, 8}});

} // namespace
} // namespace velvane::bench
