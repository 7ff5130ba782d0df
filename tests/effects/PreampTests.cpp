/*
 * Measures the tone control, the drive and the limiter by the level of test tones, and checks the
 * band splitter and the drive curves beneath the drive on their own. The through helpers build and
 * prepare a new stage for each call, so two results differ only by their input and settings. Most
 * figures are in decibels, read once the output has settled; the compressor's timing and the
 * handling of bad samples are checked sample by sample.
 */
#include "dsp/FastMath.h"
#include "effects/InBlocks.h"
#include "effects/LookaheadCompressor.h"
#include "effects/ToneControl.h"
#include "effects/drive/DriveStage.h"
#include "support/Signal.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace velvane
{
namespace
{

using namespace test;

constexpr float rate = 48000.0f;

Signal throughTone(Signal signal, float bassDb = 0.0f, float trebleDb = 0.0f)
{
    ToneControl tone;
    tone.prepare(rate);
    return inBlocks(signal, [&](auto block) { tone.process(block, {dbToGain(bassDb), dbToGain(trebleDb)}); });
}

Signal throughDrive(Signal signal, const DriveStage::Settings& settings = {}, float sampleRate = rate)
{
    DriveStage drive;
    drive.prepare(sampleRate);
    return inBlocks(signal, [&](auto block) { drive.process(block, settings); });
}

Signal throughLimiter(Signal signal)
{
    LookaheadCompressor compressor;
    compressor.prepare(rate, LookaheadCompressor::preampLimiter);
    return inBlocks(signal, [&](auto block) { compressor.process(block); });
}

double settledDb(const Signal& signal, double hz, double sampleRate = rate)
{
    return toDb(amplitudeAt(between(signal, sampleRate, 0.1, 0.3), hz, sampleRate));
}

TEST(ToneControl, GainAtAFrequency)
{
    const struct
    {
        float bassDb, trebleDb;
        double hz, expectedDb;
    } cases[] = {{0, 0, 30, 0.0},     {0, 0, 1300, 6.0},      {0, 0, 12000, -2.8},
                 {12, 0, 30, 11.5},   {-12, 0, 150, -5.7},    {12, 0, 12000, -2.8},
                 {0, 12, 1300, 12.0}, {0, -12, 12000, -14.7}, {0, 12, 30, 0.0}};

    for (const auto& c : cases)
        EXPECT_NEAR(settledDb(throughTone(sine(c.hz, rate, 0.3), c.bassDb, c.trebleDb), c.hz), c.expectedDb,
                    0.15)
            << c.bassDb << " " << c.trebleDb << " " << c.hz;
}

TEST(BandSplitter, BandsAscendAndAddUpToNearlyTheInput)
{
    // The narrow upper bands overlap, which costs the sum a little around the wide bands' edges.
    const struct
    {
        double hz;
        size_t strongestBand;
        double sumDb;
    } cases[] = {{30, 0, 0.0},     {120, 1, 0.0},    {330, 2, -0.28},   {650, 3, -0.22},
                 {1100, 4, -1.78}, {1600, 5, -1.55}, {2250, 6, -0.39},  {3000, 7, -2.17},
                 {3300, 8, -2.52}, {5900, 9, -0.37}, {18000, 15, -0.03}};

    for (const auto& c : cases)
    {
        BandSplitter splitter;
        splitter.prepare(rate);
        std::array<double, numDriveBands> energy{};
        Signal sum = sine(c.hz, rate, 0.3);
        for (float& sample : sum)
        {
            // The exchange takes the input sample out and leaves zero in its place, so the bands
            // can be added up there.
            const auto groups = splitter.process(std::exchange(sample, 0.0f));
            for (size_t band = 0; band < numDriveBands; ++band)
            {
                // Neighbouring bands lie in different groups: band 5 is in group 1, lane 1, beside
                // bands 1, 9 and 13.
                const float value = groups[band % 4].lanes()[band / 4];
                energy[band] += value * value;
                sample += value;
            }
        }
        EXPECT_EQ(std::ranges::max_element(energy), energy.begin() + c.strongestBand) << c.hz;
        EXPECT_NEAR(settledDb(sum, c.hz), c.sumDb, 0.02) << c.hz;
    }
}

TEST(DriveCurves, AreReadFromTheirPlaceAndStartStraight)
{
    // Four tables come first, each of 65536 entries of four floats, which is 1048576 bytes. The
    // band trims fill the last 64 bytes, from 4194304 on.
    std::vector<float> data(4194368 / 4);
    data[(1048576 * 2 + 150 * 16 + 4) / 4] = 0.3f; // table 2, entry 150, lane 1
    data[(1048576 + 20000 * 16) / 4] = 0.5f;       // table 1, entry 20000, lane 0
    data[(1048576 * 3 + 65534 * 16 + 12) / 4] = 0.7f;
    data[(4194304 + 3 * 16) / 4] = -25.0f;

    juce::MemoryOutputStream packed;
    // The compressor is a temporary because its destructor flushes the rest of the data into
    // packed, which must be complete before bytes is taken from it.
    juce::GZIPCompressorOutputStream(packed, 1).write(data.data(), data.size() * sizeof(float));
    const std::span bytes(static_cast<const std::byte*>(packed.getData()), packed.getDataSize());

    const DriveCurves curves(bytes);
    // Position 50.9 counts as entry 50, which holds zero here, so the result comes from the
    // straight line up to entry 150: 50 / 150 * 0.3 = 0.1. A negative input is mirrored, with 5000
    // / 20000 * 0.5 = 0.125, and a huge one stops at entry 65534.
    EXPECT_NEAR(curves.shape(2, 50.9f / 65534.0f)[1], 0.1f, 1e-6f);
    EXPECT_NEAR(curves.shape(1, -5000.5f / 65534.0f)[0], -0.125f, 1e-4f);
    EXPECT_EQ(curves.shape(3, 1e30f)[3], 0.7f);
    EXPECT_FLOAT_EQ(curves.bandTrims[3][0], -3.0f);

    // From data cut short, the curves must still be usable and give back roughly their input.
    EXPECT_NEAR(DriveCurves(bytes.first(100)).shape(2, 0.4f)[1], 0.4f, 1e-4f);
}

TEST(DriveCurves, TheCompiledInOnesRiseToAFlatTop)
{
    const auto& curves = DriveCurves::shared();
    for (size_t group = 0; group < numBandGroups; ++group)
    {
        for (float x = 0.0f; x < 1.0f; x += 0.001f)
            ASSERT_TRUE((curves.shape(group, x + 0.001f) >= curves.shape(group, x)).all())
                << group << " " << x;

        const Float4 top = curves.shape(group, 0.5f);
        EXPECT_TRUE(((top > 0.62f) & (top < 0.65f) & equal(top, curves.shape(group, 1.0f))).all()) << group;
    }
}

TEST(DriveStage, HarmonicsRiseWithDriveFromCleanToDirty)
{
    const auto thirdHarmonicDb = [](const DriveStage::Settings& settings)
    {
        const Signal output = throughDrive(sine(520.0, rate, 0.3, 0.1f), settings);
        // Taking the fundamental away makes this the share of the third harmonic, whatever drive
        // does to the overall level.
        return settledDb(output, 1560.0) - settledDb(output, 520.0);
    };

    std::vector<double> levelsDb;
    for (const float drive : {0.0f, 0.25f, 0.5f, 1.0f})
        levelsDb.push_back(thirdHarmonicDb({drive, {}}));

    EXPECT_TRUE(std::ranges::is_sorted(levelsDb));
    EXPECT_LT(levelsDb.front(), -55.0);
    EXPECT_GT(levelsDb.back(), -20.0);
}

TEST(DriveStage, EachRegionLiftsItsOwnFrequenciesOnly)
{
    const double regionHz[] = {30.0, 1100.0, 2300.0, 16000.0};
    for (size_t region = 0; region < std::size(regionHz); ++region)
    {
        DriveStage::Settings lifted{};
        lifted.regionDrive[region] = 10.0f;

        // The second tone lies two regions away: for region 0, at 30 Hz, it is the one at 2300 Hz,
        // which has to stay within 1.5 dB of where it was.
        for (const double hz : {regionHz[region], regionHz[(region + 2) % 4]})
        {
            const Signal quiet = sine(hz, rate, 0.3, 0.01f);
            const double liftDb =
                settledDb(throughDrive(quiet, lifted), hz) - settledDb(throughDrive(quiet), hz);
            EXPECT_NEAR(liftDb, hz == regionHz[region] ? 5.0 : 0.0, 1.5) << region << " " << hz;
        }
    }
}

TEST(DriveStage, ABassNoteIsAsCleanAndAsLoudAtEverySampleRate)
{
    for (const float sampleRate : {8000.0f, 22050.0f, 48000.0f, 384000.0f})
    {
        const Signal output = throughDrive(sine(55.0, sampleRate, 0.5, 0.1f), {}, sampleRate);
        const auto settled = between(output, sampleRate, 0.3, 0.5);
        const double amplitude = amplitudeAt(settled, 55.0, sampleRate);
        EXPECT_NEAR(toDb(amplitude / 0.1), -2.5, 0.2) << sampleRate;
        // A pure sine peaks at its own amplitude, so 0.02 dB allows the peak to be off by only
        // about 0.2 percent.
        EXPECT_NEAR(toDb(peakOf(settled) / amplitude), 0.0, 0.02) << sampleRate;
    }
}

TEST(LookaheadCompressor, LiftsWhatIsQuietAndHoldsTheRestAtItsCeiling)
{
    // Up to about -6 dB the gain is a steady 2.997 dB. Above that, 1000 dB more input gives 1 dB
    // more output: 24 dB comes out at -6 + 0.03 + 2.997 = -2.973.
    for (const auto& [inDb, outDb] :
         {std::pair(-30.0f, -27.003), {-6.0f, -3.003}, {0.0f, -2.997}, {24.0f, -2.973}})
        EXPECT_NEAR(toDb(throughLimiter(Signal(4800, dbToGain(inDb))).back()), outDb, 0.005) << inDb;
}

TEST(LookaheadCompressor, AttacksIn5AndReleasesIn20MillisecondsWithNoDelay)
{
    Signal input(9600, 0.1f);
    std::fill_n(input.begin(), 4800, 1.0f);
    const Signal output = throughLimiter(input);

    // The full reduction at 0 dB is 5.994 dB, and its square is what moves exponentially. The
    // attack covers 1 - 1/e of it in 240 samples, 5 ms, and the release falls to 1/e in 960.
    // Dividing output by input at the same index works only because the stage adds no delay.
    const auto shareOfSquaredReduction = [&](size_t i)
    { return std::pow((2.997 - toDb(output[i] / input[i])) / 5.994, 2.0); };
    EXPECT_NEAR(shareOfSquaredReduction(0), 1.0 / 240.0, 0.001);
    EXPECT_NEAR(shareOfSquaredReduction(239), 1.0 - std::exp(-1.0), 0.001);
    EXPECT_NEAR(shareOfSquaredReduction(4800 + 959), std::exp(-1.0), 0.001);
}

TEST(Preamp, EveryStageTakesASampleThatIsNotFiniteAsSilence)
{
    Signal good = sine(440.0, rate, 0.05, 0.8f), bad = good;
    for (const auto& [position, value] : {std::pair(300u, NAN), {500u, INFINITY}, {501u, -INFINITY}})
    {
        good[position] = 0.0f;
        bad[position] = value;
    }

    // The vectors must match exactly, so a bad sample may not disturb the stage's later output
    // either; a NAN left in the output would fail too, as it equals nothing.
    EXPECT_EQ(throughTone(bad), throughTone(good));
    EXPECT_EQ(throughDrive(bad), throughDrive(good));
    EXPECT_EQ(throughLimiter(bad), throughLimiter(good));
}

} // namespace
} // namespace velvane
