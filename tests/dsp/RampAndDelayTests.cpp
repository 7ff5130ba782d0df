/*
 * Tests three building blocks that carry values through time: a ramp that glides to a target, a
 * four-lane delay line with fractional delays, and a hand-over of records between two threads. The
 * delay line is read before the frame of the same moment is written, and the expected numbers
 * depend on that order.
 */
#include "dsp/HandOver.h"
#include "dsp/LinearRamp.h"
#include "dsp/SimdDelayLine.h"

#include <gtest/gtest.h>

#include <thread>

namespace velvane
{
namespace
{

TEST(LinearRamp, GlidesOnceHoweverOftenTheTargetIsRepeated)
{
    LinearRamp ramp;
    ramp.reset(1.0f);

    // From 1 to 3 in 4 steps is 0.5 a step. Starting the glide again at each repeat would make the
    // second value 1.875 instead of 2. The fifth value shows that the ramp rests at its target.
    for (const float expected : {1.5f, 2.0f, 2.5f, 3.0f, 3.0f})
    {
        ramp.setTarget(3.0f, 4);
        EXPECT_EQ(ramp.next(), expected);
    }
}

TEST(LinearRamp, MovesOnFromATargetThatWasReachedInNoSteps)
{
    LinearRamp ramp;
    ramp.reset(2.0f);
    ramp.setTarget(0.5f, 0);
    EXPECT_EQ(ramp.next(), 0.5f);

    // The glide starts from 0.5, where the jump ended: half of the remaining 0.5 gives 0.75.
    ramp.setTarget(1.0f, 2);
    EXPECT_EQ(ramp.next(), 0.75f);
}

TEST(SimdDelayLine, EachLaneHasItsOwnFractionalDelay)
{
    SimdDelayLine line;
    line.setSize(8);
    // The negative delay in the last lane is expected to read the oldest frame, 8 back.
    line.setDelay({2.25f, 1.0f, 6.5f, -3.0f});

    for (float n = 0.0f; n < 30.0f; ++n)
    {
        const Float4 output = line.read();
        line.write(n);
        // Earlier reads reach back to before the first write.
        if (n >= 8.0f)
        {
            ASSERT_EQ(output.lanes(), (std::array{n - 2.25f, n - 1.0f, n - 6.5f, n - 8.0f}));
        }
    }

    // Setting the size again, even to the same value, empties the line.
    line.setSize(8);
    EXPECT_TRUE(isZero(line.read()));
}

TEST(SimdDelayLine, HearsNothingOfWhatCameBeforeItWasCleared)
{
    // One line full of sound and then cleared, against one that only ever held silence, both read at every
    // delay as new frames arrive.
    SimdDelayLine cleared, silent;
    for (auto* line : {&cleared, &silent})
    {
        line->setSize(8);
        line->setDelay({2.25f, 1.0f, 6.5f, 7.0f});
    }
    // Thirteen frames go past the length of 8, so the lines are cleared part of the way through a
    // round. The silent line takes as many writes to stay in step.
    for (float n = 1.0f; n <= 13.0f; ++n)
    {
        cleared.read();
        cleared.write(n);
        silent.read();
        silent.write(0.0f);
    }
    cleared.clear();
    EXPECT_TRUE(cleared.newestAreSilent(8));

    for (float n = 1.0f; n <= 10.0f; ++n)
    {
        ASSERT_EQ(cleared.read().lanes(), silent.read().lanes()) << n;
        for (float delay = 0.0f; delay < 7.0f; delay += 0.5f)
            ASSERT_EQ(cleared.readAt(delay).lanes(), silent.readAt(delay).lanes()) << n << " " << delay;
        cleared.write(100.0f + n);
        silent.write(100.0f + n);
    }
}

TEST(HandOver, RecordsArriveWholeAndInOrder)
{
    constexpr int last = 20000;
    using Record = std::array<int, 256>;
    HandOver<Record> handOver;
    EXPECT_EQ(handOver.take(), nullptr);

    // Declared after handOver, so the thread is joined before handOver is destroyed, even when an
    // assertion leaves the test early.
    const std::jthread writer(
        [&]
        {
            Record record;
            for (int n = 1; n <= last; ++n)
            {
                record.fill(n);
                handOver.publish(record);
            }
        });

    for (int seen = 0; seen < last;)
    {
        if (const auto* record = handOver.take())
        {
            // The reader may miss records but must not go back. The loop ends only once the last
            // record has arrived, so that one may not be lost.
            ASSERT_GT(record->front(), seen);
            seen = record->front();
            // A record mixed from two writes would hold two different numbers.
            ASSERT_EQ(std::ranges::count(*record, seen), 256);
        }
    }
    EXPECT_EQ(handOver.take(), nullptr);
}

} // namespace
} // namespace velvane
