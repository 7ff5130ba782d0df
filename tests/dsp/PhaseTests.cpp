#include "dsp/Phase.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <bit>
#include <cmath>

namespace velvane
{
namespace
{

float stepByStep(float phase, float increment, float length, size_t frames, Wrap wrap)
{
    for (size_t i = 0; i < frames; ++i)
    {
        phase += increment;
        if (wrap == Wrap::atLength ? phase >= length : phase > length)
            phase -= length;
    }
    return phase;
}

/** The phases of the modulations: the tremolo's and vibrato's, the chorus's, the phaser's, the reverb's. */
struct Lfo
{
    float length;
    Wrap wrap;
};
constexpr Lfo lfos[] = {{1.0f, Wrap::aboveLength},
                        {4096.0f, Wrap::atLength},
                        {10000.0f, Wrap::atLength},
                        {65536.0f, Wrap::atLength}};

TEST(AdvancePhase, LandsOnTheBitsOfAFrameAtATime)
{
    // The lengths and increments of the modulations at their slowest and fastest and at every rate, and
    // increments that lose bits, tie with them, or are too small to move the phase at all.
    juce::Random random(5);
    for (const auto& [length, wrap] : lfos)
    {
        std::vector<float> increments;
        for (const float rateHz : {0.03f, 0.1f, 0.6f, 2.0f, 8.0f})
            for (const float sampleRate : {8000.0f, 44100.0f, 48000.0f, 192000.0f})
                increments.push_back(rateHz * length / sampleRate);
        for (const int exponent : {-30, -24, -12, 0})
            increments.push_back(std::ldexp(length, exponent) * 1.5f);
        increments.push_back(length * 0.75f);
        increments.push_back(std::nextafter(length, 0.0f));

        for (const float increment : increments)
            for (int trial = 0; trial < 20; ++trial)
            {
                const float start = trial == 0 ? 0.0f : random.nextFloat() * length;
                const auto frames = static_cast<size_t>(random.nextInt(trial < 10 ? 300 : 200000));
                ASSERT_EQ(std::bit_cast<uint32_t>(advancePhase(start, increment, length, frames, wrap)),
                          std::bit_cast<uint32_t>(stepByStep(start, increment, length, frames, wrap)))
                    << length << " " << increment << " " << start << " " << frames;
            }
    }
}

TEST(AdvancePhase, TakesEachLaneOnItsOwn)
{
    const Float4 start(0.0f, 100.0f, 4000.0f, 4095.9f), increment(0.05f, 0.3f, 1.0f, 0.0001f);
    const auto moved = advancePhase(start, increment, 4096.0f, 100000, Wrap::atLength).lanes();
    for (size_t lane = 0; lane < moved.size(); ++lane)
        EXPECT_EQ(moved[lane],
                  stepByStep(start.lanes()[lane], increment.lanes()[lane], 4096.0f, 100000, Wrap::atLength))
            << lane;
}

// The rates of the modulations at rest, and increments that tie half-way between two steps of the phase in
// one of its widest binades, where rounding to the even step is all that keeps a run exact.
TEST(OwedFrames, PaysAnyRestInBoundedStepsAndLandsOnTheBits)
{
    constexpr size_t restFrames = 8 * OwedFrames<float>::mostOwed, block = 128;

    size_t mostSteps = 0;
    for (const auto& [length, wrap] : lfos)
        for (const float sampleRate : {44100.0f, 48000.0f, 96000.0f, 192000.0f})
        {
            std::vector<float> increments;
            for (const float rateHz : {0.1f, 0.6f, 1.0f, 2.0f, 3.16f, 4.74f, 5.68f, 8.0f})
            {
                const float increment = rateHz * length / sampleRate;
                increments.push_back(increment);
                for (const int binade : {1, 2, 3})
                {
                    const float lastBit = std::ldexp(length, -23 - binade);
                    increments.push_back((std::floor(increment / lastBit) + 0.5f) * lastBit);
                }
            }

            for (const float increment : increments)
            {
                OwedFrames<float> owed(length, wrap);
                float resting = 0.0f;
                for (size_t frames = 0; frames < restFrames; frames += block)
                    mostSteps = std::max(mostSteps, owed.add(resting, increment, block));
                mostSteps = std::max(mostSteps, owed.pay(resting));

                ASSERT_EQ(std::bit_cast<uint32_t>(resting),
                          std::bit_cast<uint32_t>(stepByStep(0.0f, increment, length, restFrames, wrap)))
                    << length << " " << sampleRate << " " << increment;
            }
        }
    EXPECT_LE(mostSteps, 500);
}

TEST(OwedFrames, PaysWhenTheIncrementChangesAndLandsOnTheBits)
{
    // Twenty minutes at 48 kHz in blocks of any length, with an increment that changes now and then.
    juce::Random random(3);
    OwedFrames<float> owed(1.0f, Wrap::aboveLength);
    float resting = 0.3f, working = 0.3f, increment = 5.0f / 48000.0f;
    for (size_t frames = 0; frames < size_t{20 * 60 * 48000};)
    {
        const auto block = static_cast<size_t>(random.nextInt({1, 2048}));
        if (random.nextInt(1000) == 0)
            increment = random.nextFloat() * 8.0f / 48000.0f;
        owed.add(resting, increment, block);
        working = stepByStep(working, increment, 1.0f, block, Wrap::aboveLength);
        frames += block;
    }

    owed.pay(resting);
    EXPECT_EQ(std::bit_cast<uint32_t>(resting), std::bit_cast<uint32_t>(working));
}

} // namespace
} // namespace velvane
