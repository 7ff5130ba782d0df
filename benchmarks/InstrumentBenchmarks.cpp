#include "Bench.h"
#include "core/ElectricPianoAudioProcessor.h"

namespace velvane::bench
{
namespace
{

/** The start-up sound with every effect, the cabinet and the room switched on. */
struct Instrument
{
    explicit Instrument(int64_t numNotes, double rate = sampleRate, int block = blockSize)
        : buffer(2, block), chord(numNotes, static_cast<int>(rate / block))
    {
        switchEverythingOn();
        processor.setRateAndBufferSizeDetails(rate, block);
        processor.prepareToPlay(rate, block);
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
        return secondsOf([this] { playBlock(); });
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
    juce::AudioBuffer<float> buffer;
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

/** The block in which each factory preset arrives as the host's state, while 16 notes play, in median
    blocks: the dearest preset's and the median one's. A quarter of a second after each strike of the chord,
    the next preset arrives; the arrival costs what the dearest of its block and the three after it does,
    since some of the work may be spread. The ordinary blocks are those before it. */
void presetArrival(benchmark::State& state)
{
    const auto rate = static_cast<double>(state.range(0));
    const auto block = static_cast<int>(state.range(1));
    Instrument instrument(16, rate, block);
    auto& processor = instrument.processor;

    std::vector<juce::MemoryBlock> presets;
    for (const auto& bank : processor.presetLibrary.getBanks())
        for (const auto& preset : bank.presets)
            presets.push_back(*processor.presetLibrary.loadPresetData(bank.index, preset.presetIndex));

    constexpr int blocksAfterArrival = 4, ordinaryBlocks = 8;
    const int blocksBeforeArrival = static_cast<int>(rate / block / 4);
    WorkMeter meter;
    std::vector<double> ordinary, arrivals;
    for (auto _ : state)
        for (const auto& preset : presets)
        {
            // Every preset begins with its own strike, and the chord is struck again only after the arrival.
            instrument.chord = HeldChord(16, 4 * blocksBeforeArrival);
            for (int i = 0; i < blocksBeforeArrival; ++i)
            {
                if (i < blocksBeforeArrival - ordinaryBlocks)
                    instrument.playBlock();
                else
                    ordinary.push_back(meter.measure([&] { instrument.playBlock(); }));
            }

            processor.setStateInformation(preset.getData(), static_cast<int>(preset.getSize()));
            instrument.switchEverythingOn();
            double dearest = 0.0;
            for (int i = 0; i < blocksAfterArrival; ++i)
                dearest = std::max(dearest, meter.measure([&] { instrument.playBlock(); }));
            arrivals.push_back(dearest);
        }

    state.SetLabel(meter.unit());
    state.counters["dearest"] = std::ranges::max(arrivals) / medianOf(ordinary);
    state.counters["median"] = medianOf(arrivals) / medianOf(ordinary);
}

/** A steady run of 64 notes that strikes its chord again every second: its dearest block, its 99th percentile
    and the block that strikes the chord, each in median blocks. The first strike, onto free voices, is left
    out. */
void dearestBlock(benchmark::State& state)
{
    Instrument instrument(EPSynth::numVoices);
    for (int block = 0; block < HeldChord::blocksPerSecond; ++block)
        instrument.playBlock();

    WorkMeter meter;
    BlockCosts costs;
    const int seconds = meter.countsInstructions() ? 3 : 20;
    for (auto _ : state)
        for (int block = 0; block < seconds * HeldChord::blocksPerSecond; ++block)
        {
            const bool strikes = instrument.chord.strikesNext();
            costs.add(meter.measure([&] { instrument.playBlock(); }), strikes);
        }

    state.SetLabel(meter.unit());
    state.counters["dearest"] = costs.dearest() / costs.median();
    state.counters["99th percentile"] = costs.percentile(0.99) / costs.median();
    state.counters["re-strike"] = costs.markedMedian() / costs.median();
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
    { return secondsOf([&] { instrument.processor.processBlock(instrument.buffer, midi); }); };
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
BENCHMARK(dearestBlock)->Name("instrument/dearest block of 64 notes")->Iterations(1);
BENCHMARK(convolutionShare)->Name("instrument/cabinet and room in 64 notes")->Iterations(4000);
BENCHMARK(idleInstrument)->Name("instrument/idle")->ArgName("cabinet and room")->Arg(1)->Arg(0);
BENCHMARK(switchingEffects)
    ->Name("instrument/switching effects")
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(presetArrival)
    ->Name("instrument/a preset's arrival")
    ->ArgNames({"rate", "block"})
    ->Args({48000, 128})
    ->Args({96000, 32})
    ->Iterations(1);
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
