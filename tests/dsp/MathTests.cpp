/*
 * Compares the fast maths with the standard library, pins down the edges of its range, and checks
 * the lane shuffles, the range check and the speaker layouts against values worked out by hand.
 * Most inputs are plain floats spread over a Float4, and the tests read different lanes of the
 * results. The layout test is a round trip: what the first mixer writes, the second reads.
 */
#include "dsp/FastMath.h"
#include "dsp/LayoutMixers.h"

#include <gtest/gtest.h>

#include <vector>

namespace velvane
{
namespace
{

using Lanes = std::array<float, 4>;

TEST(FastMath, FollowsTheLibraryFunctions)
{
    // Forty radians is more than six turns in either direction, so the sine and cosine are tested
    // well outside their first period.
    for (float x = -40.0f; x < 40.0f; x += 0.0137f)
    {
        ASSERT_NEAR(fastSin4(x)[0], std::sin(x), 2e-7) << x;
        ASSERT_NEAR(fastCos4(x)[1], std::cos(x), 2e-7) << x;
        // Exact equality: the sine must be odd and the cosine even, and the combined function must
        // agree with the separate ones.
        ASSERT_EQ(fastSinCos4(-x).sin[2], -fastSin4(x)[2]) << x;
        ASSERT_EQ(fastSinCos4(-x).cos[2], fastCos4(x)[2]) << x;
        ASSERT_NEAR(roughSin4(x)[0], std::sin(x), 4e-6) << x;
        ASSERT_NEAR(roughTanh4(x)[0], std::tanh(x), 1e-4) << x;
        // Compared as a ratio, because the exponential runs from about 4e-18 to 2e17 here and no
        // absolute tolerance would suit both ends.
        ASSERT_NEAR(fastExp4(x)[3] / std::exp(x), 1.0, 3e-7) << x;
        ASSERT_NEAR(fastLog4(std::exp(x))[0], x, 4e-6) << x;
    }
    EXPECT_NEAR(fastTan4(1.2f)[0], std::tan(1.2f), 1e-6);
    EXPECT_NEAR(fastPow4(0.3f, 2.5f)[0], std::pow(0.3f, 2.5f), 1e-7);
}

TEST(FastMath, EdgesOfTheRange)
{
    EXPECT_EQ(fastExp4(0.0f)[0], 1.0f);
    // The true value would overflow a float, so the input is held at about 88.376, whose
    // exponential is 2.406e38. The line below shows the same limit on the negative side.
    EXPECT_NEAR(fastExp4(100.0f)[0], 2.406e38, 0.001e38);
    EXPECT_EQ(fastExp4(-100.0f)[0], fastExp4(-88.37626f)[0]);

    // Zero gives NaN here, not minus infinity. The subnormal 1e-40 is treated as the smallest
    // normal float, about 1.18e-38, whose logarithm is -87.3365.
    const Float4 logs = fastLog4({0.0f, 1.0f, -3.0f, 1e-40f});
    EXPECT_TRUE(std::isnan(logs[0]) && std::isnan(logs[2]));
    EXPECT_EQ(logs[1], 0.0f);
    EXPECT_NEAR(logs[3], -87.3365, 1e-3);
}

TEST(FastMath, Decibels)
{
    EXPECT_NEAR(dbToGain(6.0206f), 2.0f, 1e-6);
    EXPECT_NEAR(dbToGain4(-20.0f)[0], 0.1f, 1e-7);
    EXPECT_NEAR(gainToDb(0.1f), -20.0f, 1e-5);
    // -100 dB is the floor. A negative gain has no logarithm and gets the floor too.
    EXPECT_EQ(gainToDb(1e-5f), -100.0f);
    EXPECT_EQ(gainToDb(-1.0f), -100.0f);
}

TEST(Float4, LanesGoWhereTheyShould)
{
    // The values name their origin: the ones digit is the lane, and the tens digit tells b from a.
    const Float4 a(0, 1, 2, 3), b(10, 11, 12, 13);
    const Float4 table[] = {a, b, b + 10.0f};

    EXPECT_EQ(rotateDown(a).lanes(), (Lanes{1, 2, 3, 0}));
    EXPECT_EQ(shiftIn<3>(a, b).lanes(), (Lanes{1, 2, 3, 13}));
    EXPECT_EQ(replaceLastLane(a, b).lanes(), (Lanes{0, 1, 2, 13}));
    EXPECT_EQ(interleaveOddLanes(a, b).lanes(), (Lanes{11, 1, 13, 3}));
    EXPECT_EQ(firstLanes(a, b, a + 5.0f, b + 5.0f).lanes(), (Lanes{0, 10, 5, 15}));
    EXPECT_EQ(sumLanes(b).lanes(), (Lanes{46, 46, 46, 46}));
    // Each index is cut to a whole number and picks the table entry for its own lane: 2.9 takes
    // lane 0 of the third entry, 20, and 1.5 takes lane 2 of the second, 12.
    EXPECT_EQ(gather(table, {2.9f, 0.0f, 1.5f, 2.0f}).lanes(), (Lanes{20, 1, 12, 23}));
    EXPECT_EQ(truncate({2.7f, -2.7f, 0.0f, 5.0f}).lanes(), (Lanes{2, -2, 0, 5}));
    // The first wrap lifts -1 to 3, the second takes 4 to 0 and 5 to 1.
    EXPECT_EQ(wrapAtLength(wrapBelow({-1, 0, 4, 5}, 4.0f), 4.0f).lanes(), (Lanes{3, 0, 0, 1}));

    const float left[] = {1, 3}, right[] = {2, 4};
    Float4 frames[4];
    splatFrames(frames, std::array{+left, +right});
    EXPECT_EQ(firstLanes(frames[0], frames[1], frames[2], frames[3]).lanes(), (Lanes{1, 2, 3, 4}));
}

TEST(Float4, AllWithinFindsTheOneValueOutsideWhereverItIs)
{
    // The lengths include some that are not multiples of four or sixteen, so a check that works in
    // vectors must also see the values left over at the end.
    for (const float outside : {0.5001f, -0.5001f, NAN, INFINITY})
        for (const size_t length : {1u, 7u, 16u, 37u})
            for (size_t at = 0; at < length; ++at)
            {
                // 0.5 and 0.25 together have the bits of 1.
                std::vector<float> samples(length, -0.5f);
                std::vector<Float4> frames(length, Float4(0.5f, -0.5f, 0.0f, 0.25f));
                for (size_t i = 1; i < length; i += 2)
                    samples[i] = 0.25f;
                // The limit itself counts as inside: -0.5 passes.
                EXPECT_TRUE(allWithin(samples, 0.5f) && allWithin(frames, 0.5f));

                samples[at] = outside;
                frames[at] = Float4(0.0f, 0.0f, outside, 0.0f);
                ASSERT_FALSE(allWithin(samples, 0.5f)) << outside << " " << length << " " << at;
                ASSERT_FALSE(allWithin(frames, 0.5f)) << outside << " " << length << " " << at;
            }
}

TEST(LayoutMixers, StereoGoesOutAndComesBack)
{
    struct Case
    {
        int code;
        std::vector<float> speakers;
        float left, right;
    };
    // The stereo input is 8 and 4. In layout 3 the first speaker gets 0.75 * 8 + 0.25 * 4 = 7, and
    // left comes back as (7 + 8) / 2 = 7.5. In layout 4 it comes back as 7 + 0.707 * (6 + 8) =
    // 16.898.
    const Case cases[] = {
        {0, {5.656f, 5.656f}, 3.9988f, 3.9988f},
        {1, {8, 4}, 8, 4},
        {3, {7, 5, 8, 4}, 7.5f, 4.5f},
        {4, {7, 5, 6, 8, 4}, 16.898f, 12.07f},
        {5, {7, 5, 6, 6, 8, 4}, 16.898f, 12.07f},
        {7, {7, 5, 6, 6, 8, 4, 5.656f, 2.828f}, 16.828f, 11.414f},
    };
    const Float4 stereo[] = {8.0f, 4.0f};
    Float4 speakers[8], back[2];

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(mixStereoToLayout(stereo, speakers, c.code) && mixLayoutToStereo(speakers, back, c.code));
        for (size_t i = 0; i < c.speakers.size(); ++i)
            EXPECT_NEAR(speakers[i][0], c.speakers[i], 1e-4);
        EXPECT_NEAR(back[0][0], c.left, 1e-4);
        EXPECT_NEAR(back[1][0], c.right, 1e-4);
    }
    // Codes without a mix are refused by returning false.
    EXPECT_FALSE(mixStereoToLayout(stereo, speakers, 2) || mixLayoutToStereo(speakers, back, 6));
}

} // namespace
} // namespace velvane
