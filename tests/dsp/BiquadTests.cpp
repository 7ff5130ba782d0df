/*
 * Measures biquad designs by the level they give at chosen frequencies. The two gainDb overloads
 * load coefficients into a fresh filter, scalar or four-lane, and pass its processSample to
 * test::gainDbAt, so no state carries over between those measurements. Tests that depend on the
 * filter's state or its raw output drive a filter of their own.
 */
#include "dsp/BiquadDesign.h"
#include "support/Signal.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

constexpr float rate = 48000.0f;

double gainDb(const BiquadCoefficients& coefficients, double hz)
{
    BiquadFilter filter;
    filter.setCoefficients(coefficients);
    return test::gainDbAt(hz, rate, [&](float x) { return filter.processSample(x); });
}

double gainDb(const Biquad4Coefficients& coefficients, double hz, int lane = 0)
{
    Biquad4Filter filter;
    filter.setCoefficients(coefficients);
    return test::gainDbAt(hz, rate, [&](float x) { return filter.processSample(x)[lane]; });
}

TEST(Biquad, DesignsHaveTheirGainsInBothForms)
{
    struct Case
    {
        const char* name;
        BiquadCoefficients single;
        Biquad4Coefficients lanes;
        double dbAt100, dbAt1000, dbAt10000;
    };
    // The type of the rate picks the overload: a float gives scalar coefficients, a Float4 the
    // four-lane ones.
    const Float4 rate4 = rate;
    // Gains are factors, not decibels: 4 is 20 * log10(4) = 12.04 dB. At its corner a shelf
    // reaches half its decibels, 6.02, and the passes are down by 3.01.
    const Case cases[] = {
        {"peak", designPeak(rate, 1000, 2, 4), designPeak(rate4, 1000, 2, 4), 0.04, 12.04, 0.03},
        {"low shelf", designLowShelf(rate, 1000, 0.707, 4), designLowShelf(rate4, 1000, 0.707f, 4), 12.04,
         6.02, 0},
        {"high shelf", designHighShelf(rate, 1000, 0.707, 4), designHighShelf(rate4, 1000, 0.707f, 4), 0,
         6.02, 12.04},
        {"high pass", designHighPass(rate, 1000), designHighPass(rate4, 1000), -40.02, -3.01, 0},
        {"low pass", designLowPass(rate, 1000), designLowPass(rate4, 1000), 0, -3.01, -42.74},
    };

    for (const auto& c : cases)
    {
        for (const auto& [hz, db] : {std::pair(100, c.dbAt100), {1000, c.dbAt1000}, {10000, c.dbAt10000}})
        {
            EXPECT_NEAR(gainDb(c.single, hz), db, 0.02) << c.name << " at " << hz;
            EXPECT_NEAR(gainDb(c.lanes, hz), db, 0.02) << c.name << " at " << hz;
        }
    }
}

TEST(Biquad, AllPassInvertsItsCentreAndKeepsEveryLevel)
{
    Biquad4Filter filter;
    filter.setCoefficients(designAllPass(rate, 1000.0f, 0.7f));

    EXPECT_NEAR(gainDb(filter.coefficients, 300), 0.0, 0.01);
    // At its centre an all-pass turns the phase by half a cycle, so input plus output cancels.
    EXPECT_LT(test::gainDbAt(1000, rate, [&](float x) { return x + filter.processSample(x)[0]; }), -70.0);
}

TEST(Biquad, FourBandEqGivesEachLaneItsOwnBand)
{
    const auto eq = designFourBandEq(rate, {200, 500, 2500, 4000}, 0.707f, {2, 4, 0.5f, 0.25f});

    // The outer lanes are shelves, read far beyond their corners where the full gain is reached;
    // the inner two are peaks, read at their centres.
    EXPECT_NEAR(gainDb(eq, 20, 0), 6.02, 0.05);
    EXPECT_NEAR(gainDb(eq, 500, 1), 12.04, 0.05);
    EXPECT_NEAR(gainDb(eq, 2500, 2), -6.02, 0.05);
    EXPECT_NEAR(gainDb(eq, 20000, 3), -12.04, 0.05);
}

TEST(Biquad, FrequenciesAboveHalfTheRateAreHeldBelowIt)
{
    const Float4 rate4 = rate;
    // 23520 Hz at this rate. A design for 30000 Hz has to behave as if it had been asked for this
    // frequency.
    constexpr double limitHz = 0.49 * rate;

    EXPECT_NEAR(gainDb(designPeak(rate, 30000, 2, 4), limitHz), 12.04, 0.05);
    EXPECT_NEAR(gainDb(designPeak(rate4, 30000, 2, 4), limitHz), 12.04, 0.05);
    EXPECT_NEAR(gainDb(designLowPass(rate, 30000), limitHz), -3.01, 0.05);
    EXPECT_NEAR(gainDb(designHighPass(rate4, 30000), limitHz), -3.01, 0.05);
}

TEST(Biquad, ADesignThatRoundingMakesUnstableCanBeMadeFlat)
{
    const auto ringing = [](const Biquad4Coefficients& coefficients)
    {
        Biquad4Filter filter;
        filter.setCoefficients(coefficients);
        // A tiny push into the state, followed by silence: a stable filter lets it die away, an
        // unstable one makes it grow past 1.
        filter.z1 = 1e-6f;
        for (int i = 0; i < 200000; ++i)
            filter.processSample(0.0f);
        return abs(filter.z1);
    };

    bool anyRanAway = false;
    for (float hz = 2.0f; hz < 30.0f; hz += 1.0f)
    {
        const auto eq = designFourBandEq(192000.0f, hz, 0.7f, {2.0f, 2.0f, 0.25f, 1e-4f});
        // Negating "all below 1" also counts a lane that has become NaN, which "any at least 1"
        // would miss.
        anyRanAway = anyRanAway || !(ringing(eq) < 1.0f).all();
        EXPECT_TRUE((ringing(eq.stableOrFlat()) < 1.0f).all()) << hz;
    }
    // Without at least one runaway design the loop above would prove nothing about stableOrFlat.
    // The line below shows that a stable design keeps its gain.
    EXPECT_TRUE(anyRanAway);
    EXPECT_NEAR(gainDb(designPeak(Float4(rate), 100, 2, 4).stableOrFlat(), 100), 12.04, 0.05);
}

TEST(Biquad, TinyAndInvalidOutputsBecomeZero)
{
    BiquadFilter filter;
    // These coefficients pass the input through unchanged, so any difference comes from the
    // clean-up of the output. The limit lies between 1e-8 and 2e-8, whatever the sign.
    filter.setCoefficients({1, 0, 0, 1, 0, 0});

    EXPECT_EQ(filter.processSample(2e-8f), 2e-8f);
    EXPECT_EQ(filter.processSample(-1e-8f), 0.0f);
    EXPECT_EQ(filter.processSample(NAN), 0.0f);
}

} // namespace
} // namespace velvane
