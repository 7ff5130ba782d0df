/*
 * Measures the embedded presets, cabinets and rooms as data, without the processor. The WAVs are
 * first checked as files, then as impulse responses: cabinets by their gain at single frequencies,
 * rooms by how fast a band of them decays. The expected values stand in tables that follow the
 * order of the resource lists, so a change to a list needs the same change here.
 */
#include "dsp/BiquadDesign.h"
#include "resources/EmbeddedResources.h"
#include "support/EmbeddedWav.h"

#include <gtest/gtest.h>

#include <complex>

namespace velvane
{
namespace
{

using namespace test;

/** The gain of a response at one frequency. */
double responseDb(const Signal& response, double hz, double sampleRate)
{
    // One term of a Fourier transform, summed directly, so that any frequency can be asked for and
    // not just those of an FFT's grid.
    std::complex<double> sum;
    for (size_t i = 0; i < response.size(); ++i)
        sum += static_cast<double>(response[i]) *
               std::polar(1.0, juce::MathConstants<double>::twoPi * hz * static_cast<double>(i) / sampleRate);
    return toDb(std::abs(sum));
}

Signal octaveAround(double hz, Signal signal, double sampleRate)
{
    // From hz / 1.4 to hz * 1.4 is a ratio of 1.96, nearly an octave. Three passes make the edges
    // steeper, so that neighbouring bands leak in less. The signal is a copy, and the caller's
    // stays as it was.
    for (const auto& design : {designHighPass(sampleRate, hz / 1.4), designLowPass(sampleRate, hz * 1.4)})
        for (int pass = 0; pass < 3; ++pass)
            applyFilter(signal, design);
    return signal;
}

/** The time to fall by 60 dB, at the pace at which the energy still to come falls from -5 to -25 dB. */
double decaySeconds(const Signal& response, double sampleRate)
{
    // The mean square times the length is the sum of the squares, the whole energy.
    const double total = std::pow(rmsOf(response), 2.0) * static_cast<double>(response.size());
    double toCome = total;
    int samples = 0;
    for (const float sample : response)
    {
        toCome -= sample * sample;
        // Counts the samples for which the remaining energy lies between -5 and -25 dB of the
        // total. That is a fall of 20 dB, hence the factor of 3 below: 4410 samples at 44100 Hz
        // are 0.1 s, and give 0.3 s.
        samples += toCome < total * std::pow(10.0, -0.5) && toCome > total * std::pow(10.0, -2.5);
    }
    return 3.0 * samples / sampleRate;
}

TEST(Resources, AreFoundByTheirExactNameAlone)
{
    for (const char* name : reverbPresetResources)
        EXPECT_EQ(findEmbeddedResource(name).size(), 108u) << name;

    // The cast gives all the items one type, without which the list could not be deduced.
    for (const char* name : {"Dark_drp", "dark.drp", "", static_cast<const char*>(nullptr)})
    {
        // Starts at -1 to show that a failed search does write the size.
        int size = -1;
        EXPECT_EQ(findEmbeddedResource(name, &size), nullptr);
        EXPECT_EQ(size, 0);
    }
}

TEST(Resources, EveryWavIsWholeHasItsSizeAndEndsInSilence)
{
    // clang-format off
    const std::pair<const char*, size_t> sizes[] = {
        {"HB_Mono_wav", 65304},            {"HB_Stereo_wav", 65304},          {"cab_1_wav", 3044},
        {"Medium_Mono_wav", 66830},        {"Medium_Stereo_wav", 66830},      {"Large_Mono_wav", 78846},
        {"Large_Stereo_wav", 78846},       {"HIFI2_Mono_wav", 63526},         {"HIFI2_Stereo_wav", 63526},
        {"HIFI_Mono_wav", 72838},          {"HIFI_Stereo_wav", 72838},        {"Studio_Mono_wav", 78846},
        {"Studio_Stereo_wav", 78846},      {"Small_Mono_wav", 60594},         {"Small_Stereo_wav", 60594},
        {"Mesa_Mono_wav", 60824},          {"Mesa_Stereo_wav", 56324},        {"Mesa_Medium_Mono_wav", 63076},
        {"Mesa_Medium_Stereo_wav", 58396}, {"VeryLarge_Mono_wav", 78846},     {"VeryLarge_Stereo_wav", 78846},
        {"Toy_Mono_wav", 108886},          {"Toy_Stereo_wav", 108886},        {"Supersmall_Mono_wav", 66830},
        {"Supersmall_Stereo_wav", 66830},  {"bright_room_wav", 50606},        {"home_office_wav", 103624},
        {"booth_wav", 94876},              {"studio_wav", 44354},             {"large_room_wav", 82874},
        {"small_booth_wav", 78440},
    };
    // clang-format on

    for (const auto& [name, size] : sizes)
    {
        const auto bytes = findEmbeddedResource(name);
        ASSERT_EQ(bytes.size(), size) << name;
        // The length in a RIFF header leaves out the first 8 bytes of the file, so a file of 65304
        // bytes says 65296.
        EXPECT_EQ(juce::ByteOrder::littleEndianInt(bytes.data() + 4) + 8, size) << name;

        const EmbeddedWav wav(name);
        ASSERT_GT(peakOf(wav.left), 0.3) << name;
        EXPECT_EQ(wav.left.back(), 0.0f) << name;
    }
}

TEST(Cabinets, HaveTheirRangeAndTheStereoPairSumsToTheMonoOne)
{
    struct Range
    {
        // At the outer two the cabinet must be more than 10 dB below its level at 500 Hz, at the
        // inner two less than 6 dB below it.
        double belowHz, lowHz, highHz, aboveHz;
    };
    const Range ranges[] = {{50, 125, 4000, 10000},
                            {33, 85, 4000, 9000},
                            {15, 50, 3000, 7500},
                            {12, 40, 10000, 22000},
                            {180, 400, 2500, 5000}};

    for (size_t size = 0; size < std::size(ranges); ++size)
    {
        // The list holds pairs, mono before stereo: size 1 is at 2 and 3.
        SCOPED_TRACE(cabinetResources[2 * size]);
        const EmbeddedWav mono(cabinetResources[2 * size]), stereo(cabinetResources[2 * size + 1]);
        // Taken against 500 Hz, so that the sum of two sides can be compared with one mono signal
        // whatever their levels.
        const auto relativeDb = [&](const Signal& response, double hz)
        { return responseDb(response, hz, mono.sampleRate) - responseDb(response, 500.0, mono.sampleRate); };

        EXPECT_LT(relativeDb(mono.left, ranges[size].belowHz), -10.0);
        EXPECT_GT(relativeDb(mono.left, ranges[size].lowHz), -6.0);
        EXPECT_GT(relativeDb(mono.left, ranges[size].highHz), -6.0);
        EXPECT_LT(relativeDb(mono.left, ranges[size].aboveHz), -10.0);

        EXPECT_EQ(mono.left, mono.right);
        EXPECT_GT(differenceDb(stereo.left, stereo.right), -25.0);

        Signal sum = stereo.left;
        std::ranges::transform(sum, stereo.right, sum.begin(), std::plus());
        for (double hz = 100.0; hz < 8000.0; hz *= 1.2)
            EXPECT_NEAR(relativeDb(sum, hz), relativeDb(mono.left, hz), 0.5) << hz;
    }
}

TEST(Rooms, DecayInTheirOwnTimeWithTheHighsFirstAndTheSidesUnrelated)
{
    // One for each room, in the order of roomResources, whose length bounds the loop.
    const double seconds[] = {0.30, 0.18, 0.10, 0.44, 0.42, 1.0};

    for (size_t room = 0; room < roomResources.size(); ++room)
    {
        SCOPED_TRACE(roomResources[room]);
        const EmbeddedWav wav(roomResources[room]);
        const auto decayAt = [&](double hz)
        { return decaySeconds(octaveAround(hz, wav.left, wav.sampleRate), wav.sampleRate); };

        // Within a fifth of the table: 0.30 s allows 0.24 to 0.36 s.
        EXPECT_NEAR(decayAt(700.0) / seconds[room], 1.0, 0.2);
        EXPECT_LT(decayAt(8000.0), 0.9 * decayAt(700.0));
        // Subtracting unrelated signals of equal strength doubles the energy, which is 3 dB more.
        // Equal sides would leave nothing.
        EXPECT_NEAR(differenceDb(wav.left, wav.right), 3.0, 1.5);
    }
}

} // namespace
} // namespace velvane
