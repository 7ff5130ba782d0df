/*
 * Sets up the factory data folder and JUCE's GUI before running the benchmarks, in microseconds
 * unless one says otherwise.
 */
#include "support/DataFolder.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

int main(int argc, char** argv)
{
    const velvane::test::FactoryDataFolder data;
    const juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
}
