/*
 * Times each effect stage by itself, as a share of one core, both while it is fed noise and once
 * it has come to rest. A benchmark names a stage type and a function that picks that stage's
 * settings out of the parameter values; the templates prepare the stage, find the shape of audio
 * it takes and run it block by block. The convolutions load an impulse response instead of taking
 * settings, so they have runners of their own.
 */
#include "Bench.h"
#include "core/EffectSettings.h"
#include "core/ElectricPianoAudioProcessor.h"
#include "resources/EmbeddedResources.h"

namespace velvane::bench
{
namespace
{

/** A block of noise in each of the shapes that the stages take. */
struct Block
{
    Block()
    {
        // The fixed seed gives each run and each stage the same noise, between -0.1 and 0.1.
        juce::Random random(1);
        for (size_t i = 0; i < blockSize; ++i)
            frames[i] = left[i] = right[i] = 0.2f * random.nextFloat() - 0.1f;
    }

    static Block silence()
    {
        // The constructor has just filled in noise, so each of the shapes must be zeroed.
        Block block;
        block.left = block.right = {};
        block.frames = {};
        return block;
    }

    std::array<float, blockSize> left, right;
    std::array<Float4, blockSize> frames;
};

/** The parameters' defaults, with every effect on. */
ParameterValues runningValues()
{
    // A toggle is a bypass, so 0 switches its effect on whatever its default. The other defaults
    // are in the parameter's own units and are converted to the 0 to 1 that setValue takes.
    ElectricPianoAudioProcessor processor;
    for (const auto& spec : parameterSpecs)
        processor.getParameters()[spec.index]->setValue(
            spec.kind == ParameterKind::toggle ? 0.0f : toNormalised(spec, spec.defaultValue));
    return ParameterValues(processor);
}

// Stages work in place, so each iteration starts from a fresh copy of the noise; otherwise a stage
// would be fed its own output. The copy is part of the measured cost.
template <typename Process>
void runStage(benchmark::State& state, Process process)
{
    const Block noise;
    runBlocks(state,
              [&]
              {
                  Block block = noise;
                  process(block);
                  benchmark::DoNotOptimize(block);
              });
}

// Picks the call at compile time by what the stage accepts: two channels first, then interleaved
// frames, and otherwise one channel, for which the left one serves.
template <typename Stage, typename Settings>
void processBlock(Stage& effect, Block& block, const Settings& settings)
{
    if constexpr (requires { effect.process(block.left, block.right, settings); })
        effect.process(block.left, block.right, settings);
    else if constexpr (requires { effect.process(block.frames, settings); })
        effect.process(block.frames, settings);
    else
        effect.process(block.left, settings);
}

template <typename Stage, auto settingsOf>
void stage(benchmark::State& state)
{
    Stage effect;
    effect.prepare(sampleRate);
    // Worked out once, ahead of the timed loop, since it builds a whole processor.
    const auto settings = settingsOf(runningValues());

    runStage(state, [&](Block& block) { processBlock(effect, block, settings); });
}

/** Once a burst of noise has died away in the stage: then it rests. */
template <typename Stage, auto settingsOf>
void restingStage(benchmark::State& state)
{
    Stage effect;
    effect.prepare(sampleRate);
    const auto settings = settingsOf(runningValues());

    Block block;
    processBlock(effect, block, settings);
    constexpr double dieAwaySeconds = 20.0;
    // 20 s * 48000 / 128 = 7500 blocks of silence, each zeroed afresh, so that what the stage put
    // out does not go back in.
    for (int i = 0; i < static_cast<int>(dieAwaySeconds * sampleRate / blockSize); ++i)
    {
        block = Block::silence();
        processBlock(effect, block, settings);
    }

    // A stage at rest leaves the silence as it is.
    block = Block::silence();
    runBlocks(state, [&] { processBlock(effect, block, settings); });
}

/** The compressor's settings are its own. */
struct Compressor : LookaheadCompressor
{
    // Gives the compressor the same prepare and process signatures as the other stages, so that it
    // fits the templates. The int stands in for settings and is ignored.
    void prepare(float rate) { LookaheadCompressor::prepare(rate, preampLimiter); }
    void process(std::span<float> samples, int) { LookaheadCompressor::process(samples); }
};

// The value is unused; it only gives the templates a settings function to call.
int noSettings(const ParameterValues&)
{
    return 0;
}

// The resource is handed over as a list of one, so the stage holds a single response and the empty
// settings need not choose another.
void convolution(benchmark::State& state, const char* resource)
{
    ImpulseResponseStage effect;
    effect.loadImpulseResponses({&resource, 1});
    effect.prepare(sampleRate, blockSize);
    runStage(state, [&](Block& block) { effect.process(block.left, block.right, {}); });
}

/** Once its response has died away. */
void idleConvolution(benchmark::State& state, const char* resource)
{
    ImpulseResponseStage effect;
    effect.loadImpulseResponses({&resource, 1});
    effect.prepare(sampleRate, blockSize);

    std::array<float, blockSize> left{}, right{};
    const auto process = [&] { effect.process(left, right, {}); };
    // One second of silence, 48000 / 128 = 375 blocks, before the timing starts.
    for (int block = 0; block < static_cast<int>(sampleRate) / blockSize; ++block)
        process();
    runBlocks(state, process);
}

// Ignores the parameters and fixes the drive at half.
DriveStage::Settings halfDrive(const ParameterValues&)
{
    return {.drive = 0.5f, .regionDrive = {}};
}

// Fixes the tempo, so that the function takes the parameter values alone, as the templates call
// it.
TempoDelay::Settings delayAt120(const ParameterValues& values)
{
    return delaySettings(values, 120.0f);
}

BENCHMARK(stage<ToneControl, toneSettings>)->Name("stage/tone");
BENCHMARK(stage<DriveStage, halfDrive>)->Name("stage/drive");
BENCHMARK(stage<Compressor, noSettings>)->Name("stage/compressor");
BENCHMARK(stage<ChorusEffect, chorusSettings>)->Name("stage/chorus");
BENCHMARK(stage<TremoloEffect, tremoloSettings>)->Name("stage/tremolo");
BENCHMARK(stage<VibratoEffect, vibratoSettings>)->Name("stage/vibrato");
BENCHMARK(stage<PhaserEffect, phaserSettings>)->Name("stage/phaser");
BENCHMARK(stage<TempoDelay, delayAt120>)->Name("stage/delay");
BENCHMARK(stage<ReverbUnit, reverbSettings>)->Name("stage/reverb");

BENCHMARK(restingStage<ToneControl, toneSettings>)->Name("stage/tone, resting");
BENCHMARK(restingStage<DriveStage, halfDrive>)->Name("stage/drive, resting");
BENCHMARK(restingStage<Compressor, noSettings>)->Name("stage/compressor, resting");
BENCHMARK(restingStage<ChorusEffect, chorusSettings>)->Name("stage/chorus, resting");
BENCHMARK(restingStage<TremoloEffect, tremoloSettings>)->Name("stage/tremolo, resting");
BENCHMARK(restingStage<VibratoEffect, vibratoSettings>)->Name("stage/vibrato, resting");
BENCHMARK(restingStage<PhaserEffect, phaserSettings>)->Name("stage/phaser, resting");
BENCHMARK(restingStage<TempoDelay, delayAt120>)->Name("stage/delay, resting");
BENCHMARK(restingStage<ReverbUnit, reverbSettings>)->Name("stage/reverb, resting");
// Takes the last resource of the list, so the name holds only while the longest response stands
// last there.
BENCHMARK_CAPTURE(convolution, cabinet, cabinetResources.back())->Name("stage/longest cabinet");
BENCHMARK_CAPTURE(convolution, room, roomResources.back())->Name("stage/longest room");
BENCHMARK_CAPTURE(idleConvolution, cabinet, cabinetResources.back())->Name("stage/longest cabinet, idle");
BENCHMARK_CAPTURE(idleConvolution, room, roomResources.back())->Name("stage/longest room, idle");

} // namespace
} // namespace velvane::bench
