/*
 * Measures the tempo delay from the sound it puts out, and the ladder filter by itself. A rig
 * prepares one delay, plays an input padded with silence through it in blocks, and keeps both
 * output channels for the measurements. The delay's contents last from one play to the next, so a
 * test can fill it, change the settings and then listen to what is left.
 */
#include "effects/InBlocks.h"
#include "effects/TempoDelay.h"
#include "support/Signal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velvane
{
namespace
{

using namespace test;

// The rig's echo windows are built on this time of 0.125 s; a test that changes it cannot use
// echoGain.
constexpr TempoDelay::Settings plain{.timeSeconds = 0.125f,
                                     .level = 1.0f,
                                     .feedback = 0.5f,
                                     .cutoffHz = 3000.0f,
                                     .resonance = 0.0f,
                                     .width = 1.0f};

struct Rig
{
    explicit Rig(const TempoDelay::Settings& initial, float rate = 16000.0f)
        : settings(initial), sampleRate(rate)
    {
        delay.prepare(sampleRate);
    }

    // Lets the delay learn of the bypass without handing it a single sample.
    void bypassForAnEmptyBlock()
    {
        auto bypassed = settings;
        bypassed.bypassed = true;
        delay.process({}, {}, bypassed);
    }

    /** Plays the input into both channels, and silence after it. */
    void play(Signal input, double seconds)
    {
        // Pads a short input with zeros and cuts a long one.
        input.resize(static_cast<size_t>(seconds * sampleRate));
        const auto output = inStereoBlocks({input, input}, [&](auto leftBlock, auto rightBlock)
                                           { delay.process(leftBlock, rightBlock, settings); });
        left = output.left;
        right = output.right;
    }

    /** Of a burst that was played at the start, in the nth echo time. */
    double echoGain(const Signal& channel, int n, double hz) const
    {
        // The nth echo of a 0.1 s burst begins at 0.125 * n. The first 20 ms are left out while
        // the filter settles, so the second echo is measured from 0.27 to 0.35 s, which is 8 whole
        // cycles at 100 Hz. Dividing by the burst's level of 0.01 turns the amplitude into a gain.
        return amplitudeAt(between(channel, sampleRate, 0.125 * n + 0.02, 0.125 * n + 0.1), hz, sampleRate) /
               0.01;
    }

    Signal burst(double hz) const { return sine(hz, sampleRate, 0.1, 0.01f); }

    TempoDelay delay;
    TempoDelay::Settings settings;
    float sampleRate;
    Signal left, right;
};

double firstEchoSeconds(const Signal& signal, double sampleRate)
{
    // Skips the first sample, which holds the dry impulse. Without an echo the result is the
    // length of the signal.
    const auto echo = std::find_if(signal.begin() + 1, signal.end(), [](float x) { return x != 0.0f; });
    return static_cast<double>(echo - signal.begin()) / sampleRate;
}

TEST(TempoDelay, EchoesFallLeftThenRightAtTheFreeOrTheSyncedTime)
{
    // A sync of 0 keeps the free 0.125 s whatever the tempo; the other values lie near multiples
    // of 1/7 and pick a share of a beat. At 60 bpm 0.14 gives two beats, 2 s; at 180 bpm 0.29
    // gives one and a half, 0.5 s; at 100 bpm 0.86 gives a third, 0.2 s.
    const struct
    {
        float sync, bpm, sampleRate;
        double seconds;
    } cases[] = {{0.0f, 90, 8000, 0.125}, {0.14f, 60, 384000, 2.0}, {0.29f, 180, 8000, 0.5},
                 {0.43f, 60, 8000, 1.0},  {0.57f, 90, 8000, 0.5},   {0.71f, 240, 8000, 0.125},
                 {0.86f, 100, 8000, 0.2}, {1.0f, 120, 8000, 0.125}};

    for (const auto& c : cases)
    {
        auto settings = plain;
        settings.sync = c.sync;
        settings.bpm = c.bpm;
        Rig rig(settings, c.sampleRate);
        rig.play({0.5f}, 2.0 * c.seconds + 0.01);

        EXPECT_EQ(rig.left[0], 0.5f);
        EXPECT_NEAR(firstEchoSeconds(rig.left, c.sampleRate), c.seconds, 1.01 / c.sampleRate) << c.sync;
        EXPECT_NEAR(firstEchoSeconds(rig.right, c.sampleRate), 2.0 * c.seconds, 1.01 / c.sampleRate)
            << c.sync;
    }
}

TEST(TempoDelay, EchoesFallByTheSquareOfTheFeedbackEachRound)
{
    // About 1.105. Echoes 2 and 3 share a level of 0.552, and echoes 4 and 5 one of 0.5 * 1.105 *
    // 0.25 * 1.105, about 0.153: a round costs the feedback squared and passes the filter once
    // more.
    constexpr double filterGain = 1.2 * 1.2 * 0.7673;
    Rig rig(plain);
    rig.play(rig.burst(100.0), 0.8);

    EXPECT_NEAR(rig.echoGain(rig.left, 1, 100.0), filterGain, 0.01);
    EXPECT_NEAR(rig.echoGain(rig.right, 2, 100.0), 0.5 * filterGain, 0.01);
    EXPECT_NEAR(rig.echoGain(rig.left, 3, 100.0), 0.5 * filterGain, 0.01);
    EXPECT_NEAR(rig.echoGain(rig.right, 4, 100.0), 0.5 * filterGain * 0.25 * filterGain, 0.005);
    EXPECT_NEAR(rig.echoGain(rig.left, 5, 100.0), 0.5 * filterGain * 0.25 * filterGain, 0.005);
}

TEST(TempoDelay, WidthSpreadsOrSwapsTheEchoes)
{
    // The left share is (1 + width) / 2, so a width of 0.5 gives 0.75, and -1 sends the first echo
    // wholly to the right.
    for (const auto& [width, leftShare] : {std::pair(1.0f, 1.0), {0.5f, 0.75}, {0.0f, 0.5}, {-1.0f, 0.0}})
    {
        auto settings = plain;
        settings.width = width;
        Rig rig(settings);
        rig.play(rig.burst(100.0), 0.25);

        const double left = rig.echoGain(rig.left, 1, 100.0), right = rig.echoGain(rig.right, 1, 100.0);
        EXPECT_NEAR(left / (left + right), leftShare, 0.001) << width;
    }
}

TEST(TempoDelay, TheFilterCutsHighsOrLowsAndResonates)
{
    const struct
    {
        bool lowPassMode;
        float resonance;
        double hz, expectedDb;
    } cases[] = {{true, 0.0f, 500, -5.2},
                 {true, 0.0f, 2000, -24.2},
                 {true, 0.4f, 500, 4.3},
                 {false, 0.0f, 100, -28.3},
                 {false, 0.0f, 4000, -0.2}};

    for (const auto& c : cases)
    {
        auto settings = plain;
        settings.lowPassMode = c.lowPassMode;
        settings.resonance = c.resonance;
        settings.cutoffHz = 500.0f;
        Rig rig(settings);
        rig.play(rig.burst(c.hz), 0.25);
        EXPECT_NEAR(toDb(rig.echoGain(rig.left, 1, c.hz)), c.expectedDb, 0.1) << c.lowPassMode << " " << c.hz;
    }
}

TEST(TempoDelay, ANewTimeBendsTheEchoesWhileItGlides)
{
    Rig rig(plain);
    rig.settings.feedback = 0.0f;
    rig.play(sine(1000.0, rig.sampleRate, 0.2, 0.01f), 0.2);

    // 70 ms longer in 350 ms: the echo plays at four fifths of its speed.
    rig.settings.timeSeconds += 0.07f;
    // The input is silent now, so just the echo sounds. In 0.125 s at four fifths of the speed it
    // uses up 0.1 s of the recorded tone, from 0.075 to 0.175 s, and stays clear of its end at 0.2
    // s.
    rig.play({}, 0.125);
    EXPECT_NEAR(pitchNear(rig.left, 790.0, rig.sampleRate), 800.0, 2.0);
}

TEST(TempoDelay, ComesBackFromBypassSilentEvenWhenItsLinesWereFull)
{
    Rig rig(plain, 8000.0f);
    rig.play(sine(100.0, rig.sampleRate, 5.0), 5.0);
    // Even a bypass that lasts for no samples must make the delay forget its echoes.
    rig.bypassForAnEmptyBlock();
    rig.play({}, 5.0);
    EXPECT_EQ(peakOf(rig.left) + peakOf(rig.right), 0.0);
}

TEST(TempoDelay, TakesASampleThatIsNotFiniteAsSilence)
{
    Rig good(plain), bad(plain);
    good.play({0.0f, 0.0f, 0.5f}, 0.5);
    bad.play({NAN, INFINITY, 0.5f}, 0.5);
    // Comparing for equality also rules out NaN in the output, as NaN equals nothing; in the
    // feedback it would go round without end.
    EXPECT_EQ(bad.left, good.left);
    EXPECT_EQ(bad.right, good.right);
}

TEST(LadderFilter, EachModeHasItsSlopes)
{
    struct Case
    {
        LadderFilter::Mode mode;
        double dbPerOctaveBelow, dbPerOctaveAbove;
    };
    using enum LadderFilter::Mode;
    // A positive slope rises with the frequency. Both pairs of tones lie an octave apart and well
    // away from the 500 Hz cutoff, so the difference of their gains is the slope itself.
    const Case cases[] = {{lowPass, 0, -12},      {highPass, 12, 0},      {gentleBandPass, 6, -12},
                          {steepLowPass, 0, -24}, {steepHighPass, 24, 0}, {bandPass, 12, -12}};

    for (const auto& c : cases)
    {
        const auto gainDb = [&](double hz)
        {
            const LadderFilter::Tuning tuning(96000.0f, 500.0f);
            LadderFilter filter;
            filter.setMode(c.mode);
            // A new filter serves each tone, so nothing rings on from the last. The factor of 0.1
            // lowers the gains alike and cancels out in their difference.
            return test::gainDbAt(hz, 96000.0,
                                  [&](float x) { return filter.processSample(0.1f * x, tuning, 0.0f); });
        };
        EXPECT_NEAR(gainDb(100) - gainDb(50), c.dbPerOctaveBelow, 1.0) << static_cast<int>(c.mode);
        EXPECT_NEAR(gainDb(6000) - gainDb(3000), c.dbPerOctaveAbove, 1.0) << static_cast<int>(c.mode);
    }
}

} // namespace
} // namespace velvane
