#include "Bench.h"
#include "support/Voices.h"

namespace velvane::bench
{
namespace
{

template <typename Synth>
void voices(benchmark::State& state)
{
    const PianoModel model = state.range(0) != 0 ? test::saturatingModel() : PianoModel();
    const SettingsBlock settings;
    Synth synth(model, settings);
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

BENCHMARK(voices<test::PlainSynth>)->Name("64 voices/plain")->ArgName("saturating")->Arg(0)->Arg(1);
BENCHMARK(voices<EPSynth>)->Name("64 voices/lanes")->ArgName("saturating")->Arg(0)->Arg(1);

} // namespace
} // namespace velvane::bench
