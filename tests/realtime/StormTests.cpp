#include "realtime/Chaos.h"
#include "support/DataFolder.h"
#include "support/Performance.h"

#include <gtest/gtest.h>

namespace velvane::test
{
namespace
{

// Half the ceiling that the processor clamps to, so that the clamp cannot be what passes the test. A
// limited piano gets this far through chorus, echoes, a long reverb, a room and +6 dB of output together.
constexpr double loudestPeak = 8.0;

double peakOfBlock(ElectricPianoAudioProcessor& processor, int length, juce::MidiBuffer midi)
{
    juce::AudioBuffer<float> buffer(2, length);
    processor.processBlock(buffer, midi);

    const auto channel = [&](int index)
    { return SignalView(buffer.getReadPointer(index), static_cast<size_t>(length)); };
    return std::max(peakOf(channel(0)), peakOf(channel(1)));
}

/** Every effect on, but with its default tail: at the top of their ranges the echoes go on for ever. */
void useShortTails(ElectricPianoAudioProcessor& processor)
{
    for (const auto& spec : parameterSpecs)
        processor.getParameters()[spec.index]->setValue(
            spec.kind == ParameterKind::toggle ? 0.0f : toNormalised(spec, spec.defaultValue));
}

TEST(Storm, StaysBoundedAtEveryRateAndThenFallsSilent)
{
    const FactoryDataFolder data;
    ElectricPianoAudioProcessor processor;
    Chaos chaos(processor, 2);

    for (const double rate :
         {44100.0, 8000.0, 384000.0, 22050.0, 96000.0, 11025.0, 192000.0, 32000.0, 48000.0})
    {
        SCOPED_TRACE(rate);
        const Performance host(rate, 16 << chaos.random.nextInt(8));
        host.prepare(processor);

        double loudest = 0.0;
        int mostVoices = 0;
        for (int played = 0, length = 0; played < 1.5 * rate; played += length)
        {
            chaos.automate(chaos.random.nextInt(4));
            if (chaos.random.nextInt(20) == 0)
                chaos.choose();

            length = chaos.random.nextInt(8) == 0 ? 0 : chaos.random.nextInt(3 * host.blockSize);
            const int numEvents = chaos.random.nextInt(2 + static_cast<int>(1000.0 * length / rate));
            loudest = std::max(loudest, peakOfBlock(processor, length, chaos.midi(numEvents, length)));
            mostVoices = std::max(mostVoices, countBusyVoices(processor));
        }
        EXPECT_LT(loudest, loudestPeak);
        EXPECT_GT(loudest, 0.1);
        EXPECT_EQ(mostVoices, EPSynth::numVoices);

        useShortTails(processor);
        peakOfBlock(processor, 1, Chaos::letGo());
        host.play(processor, 3.0);
        EXPECT_EQ(countBusyVoices(processor), 0);
        EXPECT_LT(toDb(peakOfBlock(processor, 4096, {})), -90.0);
    }
}

} // namespace
} // namespace velvane::test
