// Means most under ThreadSanitizer: scripts/build thread.

#include "editor/ElectricPianoAudioProcessorEditor.h"
#include "realtime/Chaos.h"
#include "support/DataFolder.h"
#include "support/Performance.h"

#include <gtest/gtest.h>

#include <thread>

namespace velvane::test
{
namespace
{

/** A host that answers every change of a parameter by asking for the state, as some do for their undo. */
struct EagerHost final : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged(juce::AudioProcessor* processor, int, float) override
    {
        // The state is thrown away. What matters is that asking for it happens inside the
        // notification, on the thread that changed the parameter, so a plain lock held there and
        // wanted again here would hang.
        juce::MemoryBlock state;
        processor->getStateInformation(state);
    }

    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
};

// Plays, saves and restores on two threads while the test's own thread acts as the window.
TEST(Threads, AudioStateAndWindowRunSideBySide)
{
    // Declared first so that it goes last: its root is switched through the environment on some
    // platforms, which must not happen while the threads below run.
    const FactoryDataFolder data;
    EagerHost host;
    ElectricPianoAudioProcessor processor;
    processor.addListener(&host);
    Performance(48000.0, 128).prepare(processor);
    ElectricPianoAudioProcessorEditor editor(processor);

    std::atomic<int> blocksPlayed{0}, statesRestored{0};

    // Declared after all that it uses, so that it is stopped and joined before the editor and the
    // processor are destroyed.
    const std::jthread audio(
        [&](std::stop_token stop)
        {
            // Each thread has a Chaos of its own, because its random numbers and its last key are
            // not guarded.
            Chaos chaos(processor, 3);
            juce::AudioBuffer<float> buffer(2, 128);
            while (!stop.stop_requested())
            {
                chaos.automate(1);
                auto midi = chaos.midi(1, 128);
                processor.processBlock(buffer, midi);
                EXPECT_LE(peakOf({buffer.getReadPointer(0), 128}), 16.0);
                blocksPlayed.fetch_add(1, std::memory_order_relaxed);
            }
        });

    const std::jthread project(
        [&](std::stop_token stop)
        {
            juce::MemoryBlock earlier;
            while (!stop.stop_requested())
            {
                juce::MemoryBlock now;
                processor.getStateInformation(now);
                EXPECT_TRUE(now.getSize() == 700 || now.getSize() == 708);

                // The first pass restores an empty block. Later ones bring back the state of the
                // pass before, undoing what the window has changed since.
                processor.setStateInformation(earlier.getData(), static_cast<int>(earlier.getSize()));
                earlier = now;
                statesRestored.fetch_add(1, std::memory_order_relaxed);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });

    Chaos chaos(processor, 4);
    // A hundred rounds may be over before the other threads have got going, so it also waits for
    // both of their counts.
    for (int round = 0; round < 100 || blocksPlayed < 500 || statesRestored < 100; ++round)
    {
        for (int i = 0; i < 8; ++i)
            chaos.choose();
        // Unlike automate(), this tells the listeners, so the eager host asks for the state in the
        // middle of the change.
        processor.getParameters()[round % numParameters]->setValueNotifyingHost(0.25f);

        juce::MemoryBlock state;
        processor.storeState(state, true);
        EXPECT_TRUE(processor.presetLibrary.savePreset(state, "Live",
                                                       processor.presetLibrary.getBanks().back().index));

        // Not through the message loop: drawing a piano for every state takes minutes under the sanitizer.
        editor.timerCallback();
        if (round == 30 || round == 60)
            processor.dispatchPendingMessages();
    }
}

} // namespace
} // namespace velvane::test
