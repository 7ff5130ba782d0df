/*
 * Checks the impulse response stage against responses worked out here from the embedded files,
 * against itself at other sample rates, and against JUCE's own convolution. A rig loads its
 * responses, prepares the stage and plays input through it in blocks; an impulse as input brings
 * out the response itself. What the stage has heard lasts from one play to the next, which the
 * tests of bypass, switching and resting rely on.
 */
#include "dsp/Silence.h"
#include "effects/ImpulseResponseStage.h"
#include "effects/InBlocks.h"
#include "support/EmbeddedWav.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>
#include <ranges>

namespace velvane
{
namespace
{

using namespace test;
using Settings = ImpulseResponseStage::Settings;

constexpr double roomRate = 44100.0; // that of the rooms' files, so that nothing is resampled
// The order matters: index 0 is the studio, which a new rig plays, and index 1 the bright room.
constexpr std::array twoRooms{"studio_wav", "bright_room_wav"};

struct Rig
{
    explicit Rig(double rate = roomRate, std::span<const char* const> names = twoRooms) : sampleRate(rate)
    {
        // Loads before preparing, so that the responses are there to be fitted to the sample rate.
        stage.loadImpulseResponses(names);
        stage.prepare(sampleRate, blockLength);
    }

    /** Plays the input into both channels, and silence after it. */
    Stereo play(Signal input, double seconds, const Settings& settings = {})
    {
        // Rounded because a length may have been turned into seconds and back: 100 samples must
        // come out as 100 again, even if the product falls a hair short.
        input.resize(static_cast<size_t>(std::lround(seconds * sampleRate)));
        return inStereoBlocks({input, input},
                              [&](auto left, auto right) { stage.process(left, right, settings); });
    }

    ImpulseResponseStage stage;
    double sampleRate;
};

/** So much of each side of a room at its normalised level, and so much of the impulse that went in. */
Signal expectedResponse(const char* name, float ofLeft, float ofRight, float dry)
{
    const EmbeddedWav wav(name);
    // The root mean square times the root of the length is the root of the summed squares. Both
    // sides are divided by that of the louder one, which keeps their balance and brings the louder
    // to 0.375.
    const double louder =
        std::max(rmsOf(wav.left), rmsOf(wav.right)) * std::sqrt(static_cast<double>(wav.left.size()));

    // Room for 13230 samples. The loop below goes by the file's length, so a file may not be
    // longer than that.
    Signal response(static_cast<size_t>(0.3 * roomRate));
    for (size_t i = 0; i < wav.left.size(); ++i)
        response[i] = static_cast<float>(0.375 * (ofLeft * wav.left[i] + ofRight * wav.right[i]) / louder);
    response[0] += dry;
    return response;
}

/** The response of the stage alone. */
Signal responseOf(const char* name, double rate, double seconds)
{
    // The default settings pass no dry sound, so the impulse itself does not show in the result.
    Rig rig(rate, std::span(&name, 1));
    return rig.play({1.0f}, seconds).left;
}

struct Band
{
    double lowHz, highHz;
};

/** Where a response, smoothed over a third of an octave, comes within 10 dB of its peak; looked for on a
    grid of 24 steps an octave between 40 Hz and 7 kHz, which every rate from 22.05 kHz holds whole. */
Band bandOf(SignalView response, double rate)
{
    std::vector<std::pair<double, double>> powers;
    for (double hz = 40.0; hz <= 7000.0; hz *= std::pow(2.0, 1.0 / 24.0))
    {
        // The Fourier sum for one frequency: turn starts at 1 and rotates by the same angle for
        // each sample, which spares a sine and a cosine per sample. The squared length of the sum
        // is the power.
        const auto step = std::polar(1.0, -2.0 * std::numbers::pi * hz / rate);
        std::complex<double> sum, turn = 1.0;
        for (const double sample : response)
        {
            sum += sample * turn;
            turn *= step;
        }
        powers.emplace_back(hz, std::norm(sum));
    }

    std::vector<std::pair<double, double>> smoothed;
    // Adds up nine neighbouring points, which span eight steps of 1/24 octave, a third of an
    // octave. The four points at either end lack neighbours and drop out, so the lowest result
    // lies near 45 Hz.
    for (size_t i = 4; i + 4 < powers.size(); ++i)
    {
        double power = 0.0;
        for (size_t j = i - 4; j <= i + 4; ++j)
            power += powers[j].second;
        smoothed.emplace_back(powers[i].first, power);
    }

    const double peak = std::ranges::max(smoothed | std::views::values);
    // A tenth of the peak's power is 10 dB below it. The peak itself passes this test, so both
    // searches find something.
    const auto loudEnough = [peak](const auto& point) { return point.second >= 0.1 * peak; };
    return {std::ranges::find_if(smoothed, loudEnough)->first,
            std::ranges::find_if(smoothed | std::views::reverse, loudEnough)->first};
}

double secondsToLose20Db(SignalView response, double rate)
{
    double energy = 0.0;
    for (const double sample : response)
        energy += sample * sample;

    double rest = energy;
    size_t i = 0;
    // Takes the energy away sample by sample until a hundredth of it is left, which is 20 dB less.
    // A silent response gives 0.
    for (; i < response.size() && rest > 0.01 * energy; ++i)
        rest -= static_cast<double>(response[i]) * response[i];
    return static_cast<double>(i) / rate;
}

TEST(ImpulseResponseStage, IsRightFromTheFirstSampleAfterPrepare)
{
    Rig rig(96000.0);
    rig.stage.select(1);
    const auto isRight = [&]
    {
        // A mix of 0.5 passes both the dry and the wet sound at full level, so one impulse checks
        // the two together. It comes straight after prepare, with no time for anything to settle.
        const auto [left, right] = rig.play({1.0f}, 0.3, {.mix = 0.5f});
        return differenceDb(left, expectedResponse(twoRooms[1], 1.0f, 0.0f, 1.0f)) < -90.0 &&
               differenceDb(right, expectedResponse(twoRooms[1], 0.0f, 1.0f, 1.0f)) < -90.0;
    };

    // play() works out its length from the rig's own rate, which must therefore change along with
    // the stage's.
    rig.sampleRate = roomRate;
    rig.stage.prepare(roomRate, static_cast<int>(blockLength));
    EXPECT_TRUE(isRight()) << "after another rate";

    rig.stage.prepare(roomRate, 512);
    EXPECT_TRUE(isRight()) << "for longer blocks";
}

TEST(ImpulseResponseStage, MixesAndNarrowsTheWetSignal)
{
    // The wet level is twice the mix and the dry level twice what is left of it, neither above 1;
    // width then shares the wet sound between the sides. A mix of 0.75 gives 0.5 dry and 1 wet,
    // and a width of 0.5 splits the latter into 0.75 from the own side and 0.25 from the other.
    struct Case
    {
        float mix, width, ofOwnSide, ofOtherSide, dry;
    };
    Rig rig;
    for (const auto& c : {Case{1.0f, -1.0f, 0.0f, 1.0f, 0.0f},
                          {0.2f, 0.0f, 0.2f, 0.2f, 1.0f},
                          {0.75f, 0.5f, 0.75f, 0.25f, 0.5f},
                          {0.0f, 1.0f, 0.0f, 0.0f, 1.0f}})
    {
        const Settings settings{.mix = c.mix, .width = c.width};
        // Gives the levels time to glide to the new settings before the impulse measures them.
        rig.play({}, 0.06, settings);
        const auto [left, right] = rig.play({1.0f}, 0.3, settings);
        EXPECT_LT(differenceDb(left, expectedResponse(twoRooms[0], c.ofOwnSide, c.ofOtherSide, c.dry)), -90.0)
            << c.mix;
        EXPECT_LT(differenceDb(right, expectedResponse(twoRooms[0], c.ofOtherSide, c.ofOwnSide, c.dry)),
                  -90.0)
            << c.mix;
    }
}

TEST(ImpulseResponseStage, ACabinetIsAsLoudAtEveryRate)
{
    // Measures the second half of the tone, after its onset has passed through the cabinet.
    const auto gainDb = [](double rate)
    {
        const Signal output =
            Rig(rate, std::span(cabinetResources).first(1)).play(sine(440.0, rate, 0.2), 0.2).left;
        return toDb(amplitudeAt(between(output, rate, 0.1, 0.2), 440.0, rate));
    };
    for (const double rate : {48000.0, 96000.0, 384000.0})
        EXPECT_NEAR(gainDb(rate), gainDb(44100.0), 0.2) << rate;
}

TEST(ImpulseResponseStage, KeepsEachCabinetsBandAndEachRoomsDecayAtEveryRate)
{
    constexpr std::array rates{22050.0, 32000.0, 48000.0};
    for (const char* name : cabinetResources)
    {
        const Band reference = bandOf(responseOf(name, roomRate, 0.2), roomRate);
        for (const double rate : rates)
        {
            const Band band = bandOf(responseOf(name, rate, 0.2), rate);
            // The edges are found on a grid whose steps are 2.9 % apart, so this allows for one
            // step but not for two.
            EXPECT_NEAR(band.lowHz / reference.lowHz, 1.0, 0.04) << name << " at " << rate;
            EXPECT_NEAR(band.highHz / reference.highHz, 1.0, 0.04) << name << " at " << rate;
        }
    }

    // JUCE's resampling draws a room out by up to 8 %.
    for (const char* name : roomResources)
    {
        const double reference = secondsToLose20Db(responseOf(name, roomRate, 1.5), roomRate);
        for (const double rate : rates)
            EXPECT_NEAR(secondsToLose20Db(responseOf(name, rate, 1.5), rate) / reference, 1.0, 0.1)
                << name << " at " << rate;
    }
}

TEST(ImpulseResponseStage, AnEngineThatComesBackStartsFromSilence)
{
    Rig rig;
    const Signal tone = sine(440.0, roomRate, 0.05);

    rig.play(tone, 0.05);
    EXPECT_EQ(rig.play(tone, 0.05, {.bypassed = true}).left, tone);
    // The studio's response lasts 0.25 s, so a tail kept through the bypass would sound within
    // this 0.1 s.
    EXPECT_EQ(peakOf(rig.play({}, 0.1).left), 0.0);

    rig.play(tone, 0.05);
    // Leaves room 0 for room 1 and comes back while the first tail would still be sounding.
    // Neither room may bring it along.
    for (const int index : {1, 0})
    {
        rig.stage.selectedIndex = index;
        EXPECT_EQ(peakOf(rig.play({}, 0.1).left), 0.0) << index;
    }
}

// Another response forgets the input that came before, without clearing what it held of it.
TEST(ImpulseResponseStage, AfterAnotherResponseSoundsAsThoughItHadHeardOnlySilence)
{
    const Signal tone = sine(440.0, roomRate, 0.5);
    Rig sounded, silent;
    sounded.play(tone, 0.5);
    // As long as the tone, so that both rigs have processed the same number of samples when they
    // switch.
    silent.play({}, 0.5);

    for (auto* rig : {&sounded, &silent})
        rig->stage.selectedIndex = 1;
    const auto heard = sounded.play(tone, 1.0), expected = silent.play(tone, 1.0);
    EXPECT_LT(differenceDb(heard.left, expected.left), -100.0);
    EXPECT_LT(differenceDb(heard.right, expected.right), -100.0);
}

TEST(ImpulseResponseStage, TakesSamplesThatAreNotFiniteAndBlocksOfAnyLength)
{
    Signal left(static_cast<size_t>(0.3 * roomRate));
    std::ranges::copy(std::array{1.0f, NAN, -INFINITY}, left.begin());
    Signal right = left;

    Rig rig;
    // An empty block ahead of the first sound must leave no trace in the response measured below.
    rig.stage.process({}, {}, {.mix = 0.5f});
    // One call with 13230 samples, far more than the stage was prepared for. The two bad samples
    // must count as zeros, since the result is compared with that of the impulse alone.
    rig.stage.process(left, right, {.mix = 0.5f});
    EXPECT_LT(differenceDb(left, expectedResponse(twoRooms[0], 1.0f, 0.0f, 1.0f)), -90.0);
}

TEST(ImpulseResponseStage, RestsOnceSilentForAsLongAsItsResponseAndWakesAtTheFirstSound)
{
    Rig rig; // the studio's response lasts 0.25 s
    // Half the level that counts as silence, so it does not wake the stage. At work, the stage
    // would put out its response and no dry sound; output equal to the input therefore means that
    // it rests.
    const Signal whisper(100, 0.5f * silenceLevel);
    const auto passesUnchanged = [&](Signal input)
    {
        const Signal output = rig.play(input, static_cast<double>(input.size()) / roomRate).left;
        return output == input;
    };

    rig.play(sine(440.0, roomRate, 0.05), 0.05);
    // Silence of 0.2 s is shorter than the response. The whisper adds 100 samples, about 2 ms, and
    // the next 0.05 s bring the total just above 0.25 s.
    rig.play({}, 0.2);
    EXPECT_FALSE(passesUnchanged(whisper)) << "still at work";
    rig.play({}, 0.05);
    EXPECT_TRUE(passesUnchanged(whisper)) << "at rest";

    // The whole response must be right, including its first sample, so the sound that wakes the
    // stage may not be lost.
    const auto [left, right] = rig.play({1.0f}, 0.3);
    EXPECT_LT(differenceDb(left, expectedResponse(twoRooms[0], 1.0f, 0.0f, 0.0f)), -90.0);
    EXPECT_LT(differenceDb(right, expectedResponse(twoRooms[0], 0.0f, 1.0f, 0.0f)), -90.0);
}

TEST(ImpulseResponseStage, HasFinishedItsGlidesWhenItWakes)
{
    Rig rig;
    rig.play(sine(440.0, roomRate, 0.05), 0.05, {.mix = 0.5f, .width = 1.0f});
    rig.play({}, 0.3, {.mix = 0.5f, .width = 1.0f});

    // Turned while at rest, long enough ago for a stage at work to have glided there.
    const Settings turned{.mix = 1.0f, .width = -1.0f};
    // A stage that held its glides while at rest would meet the impulse with the old mix and
    // width, and let dry sound and unswapped sides through.
    rig.play({}, 0.1, turned);
    const auto [left, right] = rig.play({1.0f}, 0.3, turned);
    EXPECT_LT(differenceDb(left, expectedResponse(twoRooms[0], 0.0f, 1.0f, 0.0f)), -90.0);
    EXPECT_LT(differenceDb(right, expectedResponse(twoRooms[0], 1.0f, 0.0f, 0.0f)), -90.0);
}

TEST(ImpulseResponseStage, SoundsAsJucesOwnConvolutionDoesAtAnyRateInBlocksOfAnyLengthAndAfterARest)
{
    using Engine = juce::dsp::Convolution;
    std::vector<const char*> names(cabinetResources.begin(), cabinetResources.end());
    names.insert(names.end(), roomResources.begin(), roomResources.end());

    for (const double rate : {22050.0, 48000.0, 96000.0})
    {
        // Noise, then silence longer than every response, and noise again.
        juce::Random random(1);
        Signal input(static_cast<size_t>(1.4 * rate));
        // Noise fills the first and the last seventh, 0.2 s each, with 1 s of silence between
        // them.
        for (size_t i = 0; i < input.size(); ++i)
            if (i < input.size() / 7 || i >= input.size() * 6 / 7)
                input[i] = random.nextFloat() - 0.5f;

        for (const char* name : names)
        {
            Engine engine(Engine::NonUniform{512});
            const auto wav = findEmbeddedResource(name);
            // Loaded before prepare, because JUCE otherwise loads in the background and the first
            // blocks might pass without the response.
            engine.loadImpulseResponse(wav.data(), wav.size(), Engine::Stereo::yes, Engine::Trim::no, 0,
                                       Engine::Normalise::yes);
            engine.prepare({rate, static_cast<juce::uint32>(blockLength), 2});
            const Stereo expected =
                inStereoBlocks({input, input},
                               [&](std::span<float> left, std::span<float> right)
                               {
                                   // The block refers to the spans' own samples, so the engine
                                   // works in place on what inStereoBlocks collects.
                                   std::array channels{left.data(), right.data()};
                                   juce::dsp::AudioBlock<float> block(channels.data(), 2, left.size());
                                   engine.process(juce::dsp::ProcessContextReplacing<float>(block));
                                   // A response resampled to a higher rate has more samples and,
                                   // once normalised, would sound louder. The root makes up for
                                   // that: the factor is 3 up to 44100 Hz and about 2.03 at 96000
                                   // Hz.
                                   block.multiplyBy(3.0f * std::sqrt(std::min(1.0, 44100.0 / rate)));
                               });

            Rig rig(rate, std::span(&name, 1));
            Stereo output{input, input};
            for (size_t start = 0; start < input.size();)
            {
                // The end of a JUCE range is left out, so lengths run from 1 to blockLength. None
                // is 0, which would keep the loop from ending, and the last is cut to what
                // remains.
                const size_t length = std::min<size_t>(
                    static_cast<size_t>(random.nextInt({1, blockLength + 1})), input.size() - start);
                rig.stage.process(std::span(output.left).subspan(start, length),
                                  std::span(output.right).subspan(start, length), {});
                start += length;
            }
            EXPECT_LT(differenceDb(output.left, expected.left), -120.0) << name << " at " << rate;
            EXPECT_LT(differenceDb(output.right, expected.right), -120.0) << name << " at " << rate;
        }
    }
}

} // namespace
} // namespace velvane
