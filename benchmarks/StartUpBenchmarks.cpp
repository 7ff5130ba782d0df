/*
 * Measures what an instance costs before anything is played: the time and memory to construct and
 * prepare it, the time to open and paint its window, and the load of a window left open. Each
 * benchmark makes its instances with makeInstance, which also prepares them. The window benchmarks
 * need the JUCE message thread, which main sets up.
 */
#include "Bench.h"
#include "core/ElectricPianoAudioProcessor.h"

#include <fstream>

namespace velvane::bench
{
namespace
{

// Looks for the VmRSS label word by word; the number after it is in kB. Gives 0 where the file
// cannot be read.
double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    double kilobytes = 0.0;
    for (std::string word; status >> word;)
        if (word == "VmRSS:")
            status >> kilobytes;
    return kilobytes / 1024.0;
}

std::unique_ptr<ElectricPianoAudioProcessor> makeInstance()
{
    auto processor = std::make_unique<ElectricPianoAudioProcessor>();
    processor->prepareToPlay(sampleRate, blockSize);
    return processor;
}

void constructAndPrepare(benchmark::State& state)
{
    // Kept, so that no instance gets by on memory that another has given back.
    std::vector<std::unique_ptr<ElectricPianoAudioProcessor>> instances;
    // With an argument of 1, one instance exists before the measuring starts, so what only the
    // first one has to set up is not counted.
    if (state.range(0) != 0)
        instances.push_back(makeInstance());

    const double before = residentMegabytes();
    for (auto _ : state)
        instances.push_back(makeInstance());
    state.counters["MB"] = (residentMegabytes() - before) / static_cast<double>(state.iterations());
}

std::unique_ptr<juce::AudioProcessorEditor> openWindow(juce::AudioProcessor& processor)
{
    // The caller owns the editor that JUCE hands out.
    std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditorIfNeeded());
    editor->addToDesktop(0);
    editor->setVisible(true);
    // Painting is otherwise left to the message loop, and would fall outside the timing. The peer
    // exists only once the editor is on the desktop.
    editor->getPeer()->performAnyPendingRepaintsNow();
    return editor;
}

void openAndPaint(benchmark::State& state)
{
    const auto processor = makeInstance();
    for (auto _ : state)
    {
        auto editor = openWindow(*processor);
        state.PauseTiming();
        // Closed outside the timing, and before the next round, since JUCE returns an editor that
        // is still open instead of making another.
        editor = nullptr;
        state.ResumeTiming();
    }
}

void keepOpen(benchmark::State& state)
{
    constexpr int tickMs = 100, numTicks = 30;
    const auto processor = makeInstance();
    const auto editor = openWindow(*processor);
    // Lets the work that follows opening settle before the measuring starts.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(500);

    // The message thread's time alone: the convolution's loader may still be at work on this instance.
    const double start = threadCpuSeconds();
    for (auto _ : state)
    {
        for (size_t tick = 0; tick < numTicks; ++tick)
        {
            if (state.range(0) != 0)
            {
                // Moves a held note up one key per tick. Key 43 goes down at tick 0 and comes up
                // at tick 3, so up to three keys are held at once.
                processor->heldVelocities[40 + tick] = 0;
                processor->heldVelocities[43 + tick] = 100;
                processor->outputPeaks[0] = processor->outputPeaks[1] = 0.5f;
            }
            juce::MessageManager::getInstance()->runDispatchLoopUntil(tickMs);
        }
    }
    // 30 ticks of 100 ms make 3 seconds, the length of one iteration, so this must run for exactly
    // one.
    state.counters["core%"] = 100.0 * (threadCpuSeconds() - start) / (numTicks * tickMs / 1000.0);
}

constexpr auto ms = benchmark::kMillisecond;
BENCHMARK(constructAndPrepare)
    ->Name("construct and prepare")
    ->ArgName("further")
    ->Arg(0)
    ->Iterations(1)
    ->Unit(ms);
BENCHMARK(constructAndPrepare)
    ->Name("construct and prepare")
    ->ArgName("further")
    ->Arg(1)
    ->Iterations(8)
    ->Unit(ms);
// Registered ahead of the next one and run once, since only one window can be the first.
BENCHMARK(openAndPaint)->Name("window/open and paint, first")->Iterations(1)->Unit(ms);
BENCHMARK(openAndPaint)->Name("window/open and paint, again")->Iterations(5)->Unit(ms);
BENCHMARK(keepOpen)->Name("window/kept open")->ArgName("playing")->Arg(0)->Arg(1)->Iterations(1)->Unit(ms);

} // namespace
} // namespace velvane::bench
