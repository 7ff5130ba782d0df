#include "Bench.h"
#include "core/ElectricPianoAudioProcessor.h"

#include <chrono>

namespace velvane::bench
{
namespace
{

/** The start-up sound with every effect, the cabinet and the room switched on. */
struct Instrument
{
    explicit Instrument(int64_t numNotes) : chord(numNotes)
    {
        switchEverythingOn();
        processor.prepareToPlay(sampleRate, blockSize);
    }

    void switchEverythingOn()
    {
        for (const auto& spec : parameterSpecs)
            if (spec.kind == ParameterKind::toggle)
                processor.getParameters()[spec.index]->setValue(0.0f);
    }

    void bypassConvolutions()
    {
        for (const auto parameter : {Parameter::cabinetBypass, Parameter::roomBypass})
            processor.getParameters()[indexOf(parameter)]->setValue(1.0f);
    }

    void playBlock() { processor.processBlock(buffer, chord.nextBlock()); }

    double timeBlock()
    {
        const auto start = std::chrono::steady_clock::now();
        playBlock();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    /** Holds the chord for a second, lets it go, and plays on until every tail has died away: the longest is
        the echo's, whose lines must also have emptied. */
    void fallSilent()
    {
        constexpr double holdSeconds = 1.0, silentSeconds = 30.0;
        playBlocks(holdSeconds, chord.nextBlock());

        juce::MidiBuffer letGo;
        for (int key = 0; key < 128; ++key)
            letGo.addEvent(juce::MidiMessage::noteOff(1, key), 0);
        playBlocks(silentSeconds, letGo);
        chord = HeldChord(0);
    }

    ElectricPianoAudioProcessor processor;
    juce::AudioBuffer<float> buffer{2, blockSize};
    HeldChord chord;

private:
    void playBlocks(double seconds, juce::MidiBuffer& first)
    {
        juce::MidiBuffer nothing;
        processor.processBlock(buffer, first);
        for (auto block = static_cast<int>(seconds * sampleRate / blockSize); block > 0; --block)
            processor.processBlock(buffer, nothing);
    }
};

void wholeInstrument(benchmark::State& state)
{
    Instrument instrument(state.range(0));
    runBlocks(state, [&] { instrument.playBlock(); });
}

/** The instrument once every tail has died away, with or without the cabinet and the room, against one
    with 64 notes and every effect. They play a block each in turn, so that both see the same machine. */
void idleInstrument(benchmark::State& state)
{
    Instrument idle(EPSynth::numVoices), busy(EPSynth::numVoices);
    if (state.range(0) == 0)
        idle.bypassConvolutions();
    idle.fallSilent();

    double idleSeconds = 0.0, busySeconds = 0.0;
    for (auto _ : state)
    {
        idleSeconds += idle.timeBlock();
        busySeconds += busy.timeBlock();
    }

    const double audioSeconds = static_cast<double>(state.iterations()) * blockSize / sampleRate;
    state.counters["core%"] = 100.0 * idleSeconds / audioSeconds;
    state.counters["x 64 notes"] = idleSeconds / busySeconds;
}

double medianOf(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/** Makes each change in turn, many times over, and gives the dearest one's cost in ordinary blocks. A
    change costs what the slowest of the next few blocks does, since glides and convolutions spread it. */
void timeChanges(benchmark::State& state, Instrument& instrument,
                 const std::vector<std::function<void()>>& changes)
{
    constexpr int blocksAfterChange = 4, ordinaryBlocks = 13;
    std::vector<double> ordinary;
    std::vector<std::vector<double>> afterChange(changes.size());

    for (auto _ : state)
    {
        for (size_t i = 0; i < changes.size(); ++i)
        {
            changes[i]();
            double slowest = 0.0;
            for (int block = 0; block < blocksAfterChange; ++block)
                slowest = std::max(slowest, instrument.timeBlock());
            afterChange[i].push_back(slowest);

            for (int block = 0; block < ordinaryBlocks; ++block)
                ordinary.push_back(instrument.timeBlock());
        }
    }

    double dearest = 0.0;
    for (const auto& times : afterChange)
        dearest = std::max(dearest, medianOf(times));
    state.counters["x median block"] = dearest / medianOf(ordinary);
}

void switchingEffects(benchmark::State& state)
{
    Instrument instrument(EPSynth::numVoices);
    std::vector<std::function<void()>> changes;
    for (const auto& spec : parameterSpecs)
        if (spec.kind == ParameterKind::toggle)
            for (const float value : {1.0f, 0.0f})
                changes.emplace_back([&, value]
                                     { instrument.processor.getParameters()[spec.index]->setValue(value); });

    timeChanges(state, instrument, changes);
}

void changingPresets(benchmark::State& state)
{
    Instrument instrument(EPSynth::numVoices);
    auto& processor = instrument.processor;

    std::vector<std::function<void()>> changes;
    for (const auto& bank : processor.presetLibrary.getBanks())
        for (const auto& preset : bank.presets)
            changes.emplace_back(
                [&, bytes = *processor.presetLibrary.loadPresetData(bank.index, preset.presetIndex)]
                {
                    processor.restoreState(bytes.getData(), static_cast<int>(bytes.getSize()), true);
                    instrument.switchEverythingOn();
                });

    timeChanges(state, instrument, changes);
}

/** The dearest block of a steady run of 64 notes, in median blocks. Some work comes round every so many
    blocks, such as the transforms of the convolutions' tails, so each block is taken at its place in a
    cycle of 64: the dearest place, by the median of its blocks, against the median of all. */
void dearestBlock(benchmark::State& state)
{
    constexpr size_t cycle = 64;
    Instrument instrument(EPSynth::numVoices);
    std::array<std::vector<double>, cycle> byPlace;
    std::vector<double> all;

    for (auto _ : state)
        for (auto& times : byPlace)
            all.push_back(times.emplace_back(instrument.timeBlock()));

    double dearest = 0.0;
    for (const auto& times : byPlace)
        dearest = std::max(dearest, medianOf(times));
    state.counters["x median block"] = dearest / medianOf(all);
}

/** The share of the cabinet and the room in the cost of 64 notes, from two instruments taking turns: one with
    everything on, one without those two. */
void convolutionShare(benchmark::State& state)
{
    Instrument everything(EPSynth::numVoices), withoutThem(EPSynth::numVoices);
    for (const auto parameter : {Parameter::cabinetBypass, Parameter::roomBypass})
        withoutThem.processor.getParameters()[indexOf(parameter)]->setValue(1.0f);

    double everythingSeconds = 0.0, withoutSeconds = 0.0;
    for (auto _ : state)
    {
        everythingSeconds += everything.timeBlock();
        withoutSeconds += withoutThem.timeBlock();
    }
    state.counters["convolution %"] = 100.0 * (1.0 - withoutSeconds / everythingSeconds);
}

/** The block in which a key goes down after the instrument has stood silent for so many seconds, every tail
    long died away, in median blocks of the key that follow it. */
void wakingAfterSilence(benchmark::State& state)
{
    Instrument instrument(0);
    instrument.fallSilent();

    juce::MidiBuffer key, letGo, nothing;
    key.addEvent(juce::MidiMessage::noteOn(1, 60, 0.8f), 0);
    letGo.addEvent(juce::MidiMessage::noteOff(1, 60), 0);
    const auto timeBlock = [&](juce::MidiBuffer& midi)
    {
        const auto start = std::chrono::steady_clock::now();
        instrument.processor.processBlock(instrument.buffer, midi);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto playFor = [&](double seconds)
    {
        for (auto block = static_cast<int64_t>(seconds * sampleRate / blockSize); block > 0; --block)
            instrument.processor.processBlock(instrument.buffer, nothing);
    };

    constexpr int blocksAfterKey = 32;
    constexpr double tailSeconds = 30.0;
    std::vector<double> waking, playing;
    for (auto _ : state)
    {
        playFor(static_cast<double>(state.range(0)));
        waking.push_back(timeBlock(key));
        for (int block = 0; block < blocksAfterKey; ++block)
            playing.push_back(timeBlock(nothing));

        instrument.processor.processBlock(instrument.buffer, letGo);
        playFor(tailSeconds);
    }
    state.counters["x median block"] = medianOf(waking) / medianOf(playing);
}

BENCHMARK(wholeInstrument)->Name("instrument")->ArgName("notes")->Arg(0)->Arg(16)->Arg(64);
BENCHMARK(dearestBlock)->Name("instrument/dearest block of 64 notes")->Iterations(40);
BENCHMARK(convolutionShare)->Name("instrument/cabinet and room in 64 notes")->Iterations(4000);
BENCHMARK(idleInstrument)->Name("instrument/idle")->ArgName("cabinet and room")->Arg(1)->Arg(0);
BENCHMARK(switchingEffects)
    ->Name("instrument/switching effects")
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(changingPresets)
    ->Name("instrument/changing presets")
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(wakingAfterSilence)
    ->Name("instrument/a key after silence")
    ->ArgName("seconds")
    ->Arg(1)
    ->Arg(10 * 60)
    ->Arg(60 * 60)
    ->Arg(8 * 60 * 60)
    ->Iterations(5);

} // namespace
} // namespace velvane::bench
