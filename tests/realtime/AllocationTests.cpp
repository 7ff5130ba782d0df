#include "realtime/Chaos.h"
#include "support/DataFolder.h"
#include "support/Performance.h"

#include <gtest/gtest.h>

namespace
{

thread_local int heapCalls = 0;

} // namespace

// Counting `new` would not do: JUCE's containers go straight to malloc.
// clang-format off
#pragma GCC visibility push(default)
extern "C"
{
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);

void* malloc(size_t size) noexcept                          { ++heapCalls; return __libc_malloc(size); }
void* calloc(size_t count, size_t size) noexcept            { ++heapCalls; return __libc_calloc(count, size); }
void* realloc(void* block, size_t size) noexcept            { ++heapCalls; return __libc_realloc(block, size); }
void* aligned_alloc(size_t alignment, size_t size) noexcept { ++heapCalls; return __libc_memalign(alignment, size); }
void free(void* block) noexcept                             { heapCalls += block ? 1 : 0; __libc_free(block); }
}
#pragma GCC visibility pop
// clang-format on

namespace velvane::test
{
namespace
{

int countHeapCalls(const auto& action)
{
    const int before = heapCalls;
    action();
    return heapCalls - before;
}

TEST(Allocation, IsNoticedFromJuceAndFromTheStandardLibrary)
{
    EXPECT_EQ(countHeapCalls([] { juce::MemoryBlock block(100); }), 2);
    EXPECT_EQ(countHeapCalls([] { juce::String text("not empty"); }), 2);
}

TEST(Allocation, NeverHappensInABlock)
{
    const FactoryDataFolder data;
    ElectricPianoAudioProcessor processor;
    Performance(48000.0, 128).prepare(processor);
    Chaos chaos(processor, 1);

    // Every 40 blocks the whole keyboard goes down on one channel, and 20 blocks later it comes up, each time
    // with the pedals at random: a chord struck again steals from keys that are down, held by a pedal or
    // released. Between them, chaos.
    constexpr int blocksPerChord = 40;
    int mostVoices = 0, keyboardChannel = 1;
    for (int block = 0; block < 4000; ++block)
    {
        chaos.automate(3);
        if (block % 5 == 0)
            chaos.choose();

        juce::AudioBuffer<float> buffer(2, chaos.random.nextInt(400));
        juce::MidiBuffer midi;
        if (block % blocksPerChord == 0)
            midi = chaos.keyboard(keyboardChannel = 1 + chaos.random.nextInt(Chaos::numChannels), true);
        else if (block % blocksPerChord == blocksPerChord / 2)
            midi = chaos.keyboard(keyboardChannel, false);
        else
            midi = chaos.midi(2, buffer.getNumSamples());

        ASSERT_EQ(countHeapCalls([&] { processor.processBlock(buffer, midi); }), 0) << "in block " << block;
        mostVoices = std::max(mostVoices, countBusyVoices(processor));
    }
    EXPECT_EQ(mostVoices, EPSynth::numVoices);
}

} // namespace
} // namespace velvane::test
