/*
 * Checks the reverb by what it adds to a signal, then the preset reader, the equaliser section and
 * the pre-delay line on their own. The reverb tests go through a rig whose reverb keeps its state
 * from one play to the next, so a test builds up a history with one call and listens to its effect
 * with another. Silence is played to let time pass or to hear a tail alone. Where two histories
 * are compared, each has its own rig, and the sound heard at the end is the same for both.
 */
#include "effects/InBlocks.h"
#include "effects/reverb/ReverbUnit.h"

#include <gtest/gtest.h>

#include <thread>

namespace velvane
{
namespace
{

using namespace test;

// The numbers go to selectPreset as they are and also index the table of expected responses, so
// the order must not change. It is unscoped so that the loop from `normal` to `dark` can count in
// plain ints.
enum Character
{
    normal,
    warm,
    cold,
    bright,
    boomy,
    dark,
};

struct Rig
{
    // The preset is chosen before prepare, so the reverb starts with this character and the tests
    // see no change of preset at the outset.
    explicit Rig(int character, double rate = 48000.0) : sampleRate(rate)
    {
        reverb.selectPreset(character);
        reverb.prepare(sampleRate);
    }

    /** Plays the input into both channels, and silence after it. Gives what the reverb added. */
    Stereo play(Signal input, double seconds)
    {
        // An input longer than `seconds` is cut, a shorter one padded with zeros. Rounding matters
        // because a length given as samples divided by the rate may come back a hair under the
        // whole number, and truncation would then lose a sample.
        input.resize(static_cast<size_t>(std::lround(seconds * sampleRate)));
        auto output = inStereoBlocks({input, input},
                                     [&](auto left, auto right) { reverb.process(left, right, settings); });
        // Taking the dry input away sample by sample leaves the reverb's part alone, which is
        // exactly zero where the output equals the input.
        for (Signal* side : {&output.left, &output.right})
            std::ranges::transform(*side, input, side->begin(), std::minus());
        return output;
    }

    ReverbUnit reverb;
    // These are handed over with each call of process, so a test may change them between two
    // plays.
    ReverbUnit::Settings settings{.decaySeconds = 1.5f, .level = 1.0f / 3.0f, .width = 0.8f};
    double sampleRate;
};

TEST(Reverb, EachCharacterHasItsKnownImpulseResponse)
{
    // Worked out apart from this code, in double precision. Any tap, delay or gain that moves shows here.
    const std::pair<double, double> expected[] = {
        {-0.3257, -0.4468}, {-0.1280, -0.2571}, {-0.1713, -0.3015},
        {-0.2714, -0.5597}, {0.0031, -0.0103},  {0.1805, 0.1874},
    };
    // Weighting each sample by a sine of its index makes the sum depend on where a sample lies as
    // well as on its size. A plain sum would stay the same if an echo merely moved.
    const auto fingerprint = [](const Signal& response)
    {
        double sum = 0.0;
        for (size_t i = 0; i < response.size(); ++i)
            sum += response[i] * std::sin(0.1 * static_cast<double>(i));
        return sum;
    };

    for (int character = normal; character <= dark; ++character)
    {
        // The impulse comes four blocks in, when the modulation has moved on by as much.
        Rig rig(character);
        rig.play({}, 4.0 * blockLength / rig.sampleRate);
        // At the rig's 48 kHz this is 24064 samples. The length belongs to the expected sums,
        // since a longer response would add more terms. The tolerance of 5e-4 is ten times the
        // largest rounding error of a table given to four places.
        const auto [left, right] = rig.play({1.0f}, 24064 / 48000.0);
        EXPECT_NEAR(fingerprint(left), expected[character].first, 5e-4) << character;
        EXPECT_NEAR(fingerprint(right), expected[character].second, 5e-4) << character;
    }
}

TEST(Reverb, ANewOneTakesItsFirstSampleAsALaterOne)
{
    Rig fresh(warm), played(warm);
    // After the 0.1 s tone come 7.9 s of silence. With a decay time of 1.5 s that is over five
    // times 60 dB, so nothing of the tone is left to disturb the comparison.
    played.play(sine(300.0, played.sampleRate, 0.1), 8.0);
    const Signal first = fresh.play({1.0f}, 1.0).left, later = played.play({1.0f}, 1.0).left;
    EXPECT_NEAR(toDb(rmsOf(first) / rmsOf(later)), 0.0, 0.25); // where the modulation is counts a little
}

TEST(Reverb, TheTailFalls60DbInTheDecayTimeAtEveryRate)
{
    // At 16 kHz the first character's damping lies just below the sample rate, where it would mirror to the
    // bass.
    for (const auto& [character, rate, seconds] : {std::tuple(normal, 16000.0, 1.0),
                                                   {dark, 8000.0, 2.0},
                                                   {warm, 48000.0, 6.0},
                                                   {boomy, 384000.0, 0.8}})
    {
        Rig rig(character, rate);
        rig.settings.decaySeconds = static_cast<float>(seconds);
        // The burst is four cycles of 250 Hz. The play lasts until the second window below closes,
        // at 0.2 s plus one decay time.
        const Signal tail = rig.play(sine(250.0, rate, 0.016), 0.2 + seconds).left;

        // Each window is 0.4 of the decay time long, and the two start half a decay time apart, so
        // a fall of 60 dB per decay time shows as 30 dB. For 1 s they run from 0.3 to 0.7 s and
        // from 0.8 to 1.2 s.
        const auto levelDb = [&, rate = rate, seconds = seconds](double from)
        { return toDb(rmsOf(between(tail, rate, 0.2 + from * seconds, 0.2 + (from + 0.4) * seconds))); };
        EXPECT_NEAR(levelDb(0.1) - levelDb(0.6), 30.0, 3.0) << rate;
    }
}

TEST(Reverb, BypassOrAnotherTypeEndsTheTailAndALikeCharacterKeepsIt)
{
    // Fills the reverb with a tone, applies the change and gives the peak of what still sounds
    // while silence goes in. Zero means the tail is gone entirely, not just quiet.
    const auto tailAfter = [](const auto& change)
    {
        Rig rig(warm, 16000.0);
        rig.play(sine(440.0, 16000.0, 0.3), 0.3);
        change(rig);
        return peakOf(rig.play({}, 0.4).left);
    };
    const auto bypass = [](Rig& rig)
    {
        // The impulse played during bypass must add nothing, and it must not turn up once bypass
        // ends either, as the caller then expects a peak of exactly zero.
        rig.settings.bypassed = true;
        EXPECT_EQ(peakOf(rig.play({1.0f}, 0.1).left), 0.0);
        rig.settings.bypassed = false;
    };

    EXPECT_EQ(tailAfter(bypass), 0.0);
    EXPECT_EQ(tailAfter([](Rig& rig) { rig.reverb.selectPreset(dark); }), 0.0);
    EXPECT_GT(tailAfter([](Rig& rig) { rig.reverb.selectPreset(cold); }), 0.1);
}

// A new type clears the lines of the old at once, and what they held is never heard, however long they are.
TEST(Reverb, AfterAnotherTypeSoundsAsThoughItHadHeardOnlySilence)
{
    const Signal tone = sine(440.0, 96000.0, 0.5);
    Rig sounded(warm, 96000.0), silent(warm, 96000.0);
    sounded.play(tone, 0.5);
    // The silent rig runs for the same half second, so that both have moved on equally in time and
    // differ only in what they have heard.
    silent.play({}, 0.5);

    for (auto* rig : {&sounded, &silent})
        rig->reverb.selectPreset(dark);
    const auto heard = sounded.play(tone, 0.6), expected = silent.play(tone, 0.6);
    EXPECT_LT(differenceDb(heard.left, expected.left), -100.0);
    EXPECT_LT(differenceDb(heard.right, expected.right), -100.0);
}

TEST(Reverb, WidthRunsFromMonoToSidesThatNeverMeet)
{
    Rig rig(normal, 16000.0);
    // Calls process directly because play feeds both channels. The right input is 3200 zeros, as
    // long as 0.2 s of tone at 16 kHz, so whatever appears on the right comes from the reverb. The
    // 0.1 s of silence first runs the reverb with the new width before the tone arrives.
    const auto playOnTheLeft = [&](float width)
    {
        rig.settings.width = width;
        rig.play({}, 0.1);
        return inStereoBlocks({sine(440.0, 16000.0, 0.2), Signal(3200)},
                              [&](auto left, auto right) { rig.reverb.process(left, right, rig.settings); });
    };
    EXPECT_EQ(peakOf(playOnTheLeft(1.0f).right), 0.0);
    EXPECT_GT(peakOf(playOnTheLeft(0.0f).right), 0.1);

    // The width is still 0 from the call above, so the tail of a tone that came in on the left
    // alone must be identical on both sides.
    const auto [left, right] = rig.play({}, 0.2);
    EXPECT_EQ(left, right);
}

TEST(Reverb, ASampleThatIsNotFiniteLeavesNoTrace)
{
    Rig clean(normal, 16000.0), spoilt(normal, 16000.0);
    clean.play({1.0f}, 0.01);
    // The output of this stretch is dropped, since subtracting a NaN or infinite input gives no
    // usable number. The tails after it must be equal sample for sample, and as NaN never equals
    // itself, one caught in the feedback would fail the test.
    spoilt.play({1.0f, NAN, INFINITY}, 0.01);
    EXPECT_EQ(spoilt.play({}, 0.3).left, clean.play({}, 0.3).left);
}

TEST(Reverb, AnEmptyBlockAndAVeryLongOneSoundLikeOrdinaryOnes)
{
    const Signal input = sine(440.0, 48000.0, 0.75);
    Rig ordinary(dark), stretched(dark);

    Signal left = input, right = input;
    stretched.reverb.process({}, {}, stretched.settings);
    // All 36000 samples go in as one block, where the ordinary rig takes them block by block. Both
    // buffers are worked on in place, hence the copies of the input.
    stretched.reverb.process(left, right, stretched.settings);
    std::ranges::transform(right, input, right.begin(), std::minus());
    EXPECT_LT(differenceDb(right, ordinary.play(input, 0.75).right), -100.0);
}

TEST(Reverb, CharactersMayBeChosenOnTwoThreadsWhileItRuns)
{
    Rig rig(normal, 8000.0);
    std::atomic<bool> done{false};
    // Each thread counts for itself through 0 to 6, one number past `dark`, until `done` is set.
    const auto choose = [&]
    {
        for (int i = 0; !done; ++i)
            rig.reverb.selectPreset(i % 7);
    };

    std::thread first(choose), second(choose);
    // An assertion that returns early must not stand here: destroying a thread that has not been
    // joined ends the program. For the same reason `done` is set before the joins, which would
    // otherwise wait forever.
    EXPECT_LT(peakOf(rig.play(sine(440.0, 8000.0, 3.0, 0.1f), 3.0).left), 10.0);
    done = true;
    first.join();
    second.join();
}

TEST(ReverbPreset, ShortOrDamagedDataStaysWithinTheRanges)
{
    // Little-endian 0.5, 1, 0.625, not a number, 2, and half of a word.
    const uint8_t bytes[] = {0,    0, 0, 0x3f, 0,    0, 0x80, 0x3f, 0,    0,    0x20,
                             0x3f, 0, 0, 0xc0, 0x7f, 0, 0,    0,    0x40, 0xff, 0x3f};
    // The 22 bytes are five whole words and two bytes of a sixth. In order, NaN gives the
    // frequency of 20 Hz, 2 gives the q of 5 and the half word gives the gain of -16 dB. The
    // damping has no bytes at all and still gets 20 Hz.
    const auto preset = ReverbPreset::read(bytes, sizeof bytes);

    EXPECT_EQ(preset.preDelayMs, 150.0f);
    EXPECT_TRUE(preset.preEq.bypassed);
    EXPECT_EQ(preset.preEq.type, ReverbEqType::peak); // 2.5 rounds to even
    EXPECT_EQ(preset.preEq.frequency, 20.0f);
    EXPECT_EQ(preset.preEq.q, 5.0f);
    EXPECT_EQ(preset.preEq.gainDb, -16.0f);
    EXPECT_EQ(preset.dampingHz, 20.0f);
}

TEST(ReverbEqSection, ReachesItsResponseWhateverInterruptsIt)
{
    ReverbEqSection section;
    const auto gainDb = [&](double hz, double rate)
    { return gainDbAt(hz, rate, [&](float x) { return section.process(x)[0]; }); };

    section.setSampleRate(16000.0f);
    section.update({.frequency = 500.0f, .type = ReverbEqType::lowPass});
    EXPECT_NEAR(gainDb(500.0, 16000.0), -3.0, 0.1);

    ReverbEqSettings boost{.frequency = 2000.0f, .q = 2.0f, .gainDb = 9.0f, .type = ReverbEqType::peak};
    section.update(boost);
    // One sample is enough to start the glide from the low-pass to the peak, so that clear
    // interrupts it. The section must still arrive at the new settings and not stay between the
    // two.
    section.process(0.0f);
    section.clear(); // in the middle of the glide
    EXPECT_NEAR(gainDb(2000.0, 16000.0), 9.0, 0.1);

    // No update follows, so the section has to work out its response again from the settings it
    // keeps. Coefficients left from 16 kHz would put the 2 kHz peak at 4 kHz.
    section.setSampleRate(32000.0f);
    EXPECT_NEAR(gainDb(2000.0, 32000.0), 9.0, 0.1);

    for (const bool bypassed : {true, false})
    {
        boost.bypassed = bypassed;
        section.update(boost);
        EXPECT_NEAR(gainDb(2000.0, 32000.0), bypassed ? 0.0 : 9.0, 0.1);
    }
}

TEST(PreDelayLine, ChangesItsDelayByALinearCrossFade)
{
    PreDelayLine preDelay;
    sizeToHold(preDelay.line, 100.0f);
    preDelay.reset(0.0f);

    // On a slope, the distance between input and output is the delay.
    for (int i = 0; i < 5000; ++i)
    {
        // By sample 200 the line holds more than 64.5 samples of the slope, so the new tap reads
        // the slope and not the silence before it.
        if (i == 200)
            preDelay.startCrossFade(64.5f);
        const auto x = static_cast<float>(i);
        // The fade takes its first step of 1/4096 at sample 200 and is complete at 4295. At 2247
        // it is half done, and the measured delay is 32.25 samples.
        const float faded = std::clamp((x - 199.0f) / 4096.0f, 0.0f, 1.0f);
        ASSERT_NEAR(x - preDelay.process(x)[0], 64.5f * faded, 1e-2f) << i;
    }
}

} // namespace
} // namespace velvane
