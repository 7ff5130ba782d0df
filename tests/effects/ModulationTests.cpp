/*
 * Checks the four modulation effects from outside with signals whose correct output can be worked
 * out on paper: ones show a gain, a rising count shows a delay, a click shows the echoes and a
 * sine shows a notch. The tests send their input through Rig, which runs the effect block by block
 * and splits the frames into left and right. Steady swings are measured over the second second of
 * output, so those inputs last two seconds.
 */
#include "effects/ChorusEffect.h"
#include "effects/InBlocks.h"
#include "effects/PhaserEffect.h"
#include "effects/TremoloEffect.h"
#include "effects/VibratoEffect.h"
#include "support/Signal.h"

#include <gtest/gtest.h>

#include <numeric>

namespace velvane
{
namespace
{

using namespace test;

constexpr float rate = 16000.0f;
constexpr size_t second = 16000;

// The effect is prepared once and keeps its state between runs. A temporary Rig therefore gives a
// fresh effect, while a named one carries on where it stopped, as the bypass tests need.
template <typename Effect>
struct Rig
{
    explicit Rig(float sampleRate = rate) { effect.prepare(sampleRate); }

    /** The left and the right output for the same input on both. */
    std::array<Signal, 2> run(const Signal& input, const typename Effect::Settings& settings)
    {
        std::array<Signal, 2> output;
        for (const Float4 frame : inBlocks(std::vector<Float4>(input.begin(), input.end()),
                                           [&](auto block) { effect.process(block, settings); }))
        {
            output[0].push_back(frame[0]);
            output[1].push_back(frame[1]);
        }
        return output;
    }

    Effect effect;
};

/** Through a delay, a count of the samples comes out short by that delay. */
Signal count(size_t length)
{
    Signal signal(length);
    std::iota(signal.begin(), signal.end(), 0.0f);
    return signal;
}

// A count delayed by d samples holds i - d at index i, so the difference is the delay: a 60 at
// index 100 means 40 samples. A changed level has to be divided out first, through gain.
Signal delaysIn(Signal delayedCount, float gain = 1.0f)
{
    for (size_t i = 0; i < delayedCount.size(); ++i)
        delayedCount[i] = static_cast<float>(i) - delayedCount[i] / gain;
    return delayedCount;
}

SignalView secondSecond(const Signal& signal)
{
    return between(signal, rate, 1.0, 2.0);
}

constexpr float plainTremoloShape = 0.7f / 1.7f;
constexpr float plainVibratoShape = 1.0f / 3.0f;

TEST(Modulation, ANewEffectIsAtItsSettingsFromItsFirstSample)
{
    const Signal ones(blockLength, 1.0f);

    // Bypassed, the chorus and the phaser leave the signal alone at once, with no fade to get there.
    EXPECT_EQ(Rig<ChorusEffect>().run(ones, {true, 0.5f, 1.0f, 0.5f})[0], ones);
    EXPECT_EQ(Rig<PhaserEffect>().run(ones, {true, 0.5f, 1.0f, 0.5f, 0.5f})[0], ones);

    // On, the chorus is wholly wet, and nothing has come through its delays yet.
    EXPECT_EQ(Rig<ChorusEffect>().run(ones, {false, 0.5f, 1.0f, 0.5f})[0][0], 0.0f);

    // At the start of its cycle the tremolo takes half the level, at its full depth.
    EXPECT_NEAR(Rig<TremoloEffect>().run(ones, {false, 1.0f, 1.0f, plainTremoloShape, 0.0f})[0][0], 0.5f,
                0.01f);
}

TEST(Tremolo, SwingsTheLevelAtItsRateAndDepthAndWidthOpposesTheChannels)
{
    for (const auto& [depth, rateHz, width] : {std::tuple(1.0f, 4.0f, 0.0f), {0.4f, 8.0f, 1.0f}})
    {
        const auto [left, right] = Rig<TremoloEffect>().run(Signal(2 * second, 1.0f),
                                                            {false, depth, rateHz, plainTremoloShape, width});

        EXPECT_NEAR(amplitudeAt(secondSecond(left), rateHz, rate), depth / 2.0, 0.001);
        EXPECT_NEAR(std::ranges::min(secondSecond(left)), 1.0f - depth, 0.001);
        // Depth 0.4 at full width moves the left between 0.6 and 1.0, and the right must be 1.6
        // minus the left: one is loudest when the other is quietest.
        for (size_t i = second; i < left.size(); ++i)
            ASSERT_NEAR(right[i], width == 0.0f ? left[i] : 2.0f - depth - left[i], 0.001) << i;
    }
}

TEST(Tremolo, ShapeSquaresOrSkewsTheSwing)
{
    const auto gainAtTwelfthOfACycle = [](float shape) {
        return Rig<TremoloEffect>().run(Signal(second, 1.0f),
                                        {false, 1.0f, 1.0f, shape, 0.0f})[0][second / 12];
    };

    // A twelfth of a cycle is 30 degrees, where a sine is 0.5. Shape 0.1 raises that to the power
    // 0.364, about 0.777, so the gain is about 0.11; shape 1 leaves it just under 0.5.
    EXPECT_NEAR(gainAtTwelfthOfACycle(0.1f), 0.5 - 0.5 * std::pow(0.5, 0.364), 0.002);
    EXPECT_NEAR(gainAtTwelfthOfACycle(1.0f), 0.5 - std::numbers::pi / (12 * 12 * 12), 0.0002);
}

TEST(Vibrato, SwingsItsDelayByUpTo5Milliseconds)
{
    for (const auto& [depth, rateHz] : {std::pair(0.0f, 2.0f), {0.5f, 3.0f}, {1.0f, 8.0f}})
    {
        const auto output =
            Rig<VibratoEffect>().run(count(2 * second), {false, depth, rateHz, plainVibratoShape, 1.0f});
        const Signal left = delaysIn(output[0]), right = delaysIn(output[1]);

        // Depth 1 swings the delay by 80 samples, an amplitude of 40. At full width the channels
        // move against each other, so their delays must add up to 82 throughout.
        const double swing = depth * 0.005 * rate;
        EXPECT_NEAR(amplitudeAt(secondSecond(left), rateHz, rate), swing / 2.0, 0.05);
        for (size_t i = second; i < left.size(); ++i)
            ASSERT_NEAR(left[i] + right[i], swing + 2.0, 0.05) << i;
    }
}

TEST(Chorus, ThreeVoicesSweepAThirdOfACycleApart)
{
    for (const float sampleRate : {44100.0f, 384000.0f})
    {
        Signal click(12000);
        click[4410] = 1.0f;
        const auto output = Rig<ChorusEffect>(sampleRate).run(click, {false, 1.0f, 3.0f, 1.0f});

        for (size_t channel = 0; channel < 2; ++channel)
        {
            Signal expected(click.size());
            for (size_t i = 0; i < expected.size(); ++i)
            {
                for (const double offset : {0.0, 1.0 / 3.0, 2.0 / 3.0})
                {
                    const auto wave = [&](double hz) {
                        return std::sin(2.0 * std::numbers::pi *
                                        (hz * static_cast<double>(i) / sampleRate + offset));
                    };
                    // The sines add up to between -2 and 2, which keeps the delay between 1 and
                    // 186 samples at 44100 Hz. At 384000 Hz the right's doubled delay can reach
                    // about 3224 samples, and the click still lands inside the 12000.
                    const double delay =
                        (0.5 + (wave(0.6) + wave(3.0)) / 4.0) * 185.0 * sampleRate / 44100.0 + 1.0;
                    const double miss =
                        static_cast<double>(i) - (channel == 0 ? delay : 2.0 * delay) - 4410.0;
                    // A delay between two samples splits the click linearly: 100.3 puts 0.7 of it
                    // at sample 4510 and 0.3 at 4511, each times the voice's level of 0.55.
                    expected[i] += static_cast<float>(0.55 * std::max(0.0, 1.0 - std::abs(miss)));
                }
            }
            EXPECT_LT(differenceDb(output[channel], expected), -20.0) << sampleRate << " " << channel;
        }
    }
}

TEST(Chorus, FadesOutWhenBypassedAndThenRests)
{
    Rig<ChorusEffect> rig;
    EXPECT_NEAR(rig.run(Signal(1024, 1.0f), {false, 0.5f, 1.0f, 0.5f})[0].back(), 3.0f * 0.55f, 1e-4f);

    // This run continues from three full voices, 1.65 in all. The level drops by 0.55 in 256
    // samples, and at sample 512 the output is exactly the input.
    const Signal fade = rig.run(Signal(1024, 1.0f), {true, 0.5f, 1.0f, 0.5f})[0];
    EXPECT_NEAR(fade[255], 2.0f * 0.55f, 1e-4f);
    EXPECT_NEAR(fade[511], 0.55f, 1e-4f);
    EXPECT_EQ(fade[512], 1.0f);
}

TEST(Phaser, CutsNotchesAroundItsCentre)
{
    // Eight first-order all-passes turn the phase by half a cycle at tan(pi/16) of their frequency.
    const double notchHz =
        rate / std::numbers::pi *
        std::atan(std::tan(std::numbers::pi * 2000.0 / rate) * std::tan(std::numbers::pi / 16.0));

    // At the notch, about 419 Hz, the wet signal is inverted: equal parts cancel, and a quarter
    // wet leaves 0.75 - 0.25 = 0.5. At the centre the eight all-passes turn a quarter cycle each,
    // two whole cycles together, so nothing is lost.
    for (const auto& [hz, mix, gain] :
         {std::tuple(notchHz, 0.5f, 0.0), {notchHz, 0.25f, 0.5}, {2000.0, 0.5f, 1.0}})
    {
        const Signal left = Rig<PhaserEffect>().run(sine(hz, rate, 2.0), {false, 0.0f, 1.0f, 0.0f, mix})[0];
        EXPECT_NEAR(amplitudeAt(secondSecond(left), hz, rate), gain, 0.001) << hz << " " << mix;
    }
}

TEST(Phaser, TheNotchSweepsAtItsRateAndTheRightRunsAhead)
{
    // The lowest notch is at 201 Hz at the bottom of the sweep.
    const auto output = Rig<PhaserEffect>().run(sine(201.0, rate, 2.0), {false, 1.0f, 2.0f, 0.999f, 0.5f});
    const auto levelAt = [&](size_t channel, double seconds)
    { return peakOf(between(output[channel], rate, seconds - 0.005, seconds + 0.005)); };

    // At 2 Hz a sine is first lowest at 0.375 s, and again two cycles later at 1.375 s. A quarter
    // of a second is half a cycle, after which the channels have changed places.
    for (const double bottom : {0.38, 1.38})
    {
        EXPECT_LT(std::max(levelAt(0, bottom), levelAt(1, bottom + 0.25)), 0.05);
        EXPECT_GT(std::min(levelAt(1, bottom), levelAt(0, bottom + 0.25)), 0.8);
    }
}

TEST(Phaser, RecoversFromABadSampleAndFadesOutWhenBypassed)
{
    Signal input = sine(400.0, rate, 0.25);
    input[5] = NAN;
    Rig<PhaserEffect> rig;
    const Signal recovered = rig.run(input, {false, 0.0f, 1.0f, 0.0f, 0.5f})[0];
    EXPECT_LT(peakOf(SignalView(recovered).subspan(blockLength)), 1.0);

    input[5] = 0.0f;
    const Signal fade = rig.run(input, {true, 0.0f, 1.0f, 0.0f, 0.5f})[0];
    // These 40 samples are one cycle of 400 Hz around the middle of a 1024-sample fade. So close
    // to the notch the wet part is almost nothing, which leaves half the dry amplitude.
    EXPECT_NEAR(peakOf(SignalView(fade).subspan(492, 40)), 0.5, 0.05);
    EXPECT_TRUE(std::equal(fade.begin() + 1024, fade.end(), input.begin() + 1024));
}

} // namespace
} // namespace velvane
