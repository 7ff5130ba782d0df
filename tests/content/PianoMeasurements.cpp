/*
 * Measures how the factory pianos sound and holds the results against bounds. Each test gets a
 * PianoBench of its own, plays notes on it and reduces the recordings to levels, pitches and
 * times. Two meters are built here, one for tones that do not belong to the note and one for
 * clicks, and a piano spoilt on purpose shows that both can exceed the limits the real ones must
 * keep. The last test measures a profile of each piano and compares them in pairs.
 */
#include "content/PianoBench.h"
#include "dsp/BiquadDesign.h"

#include <gtest/gtest.h>
#include <juce_dsp/juce_dsp.h>

namespace velvane::test
{
namespace
{

constexpr double rate = PianoBench::sampleRate;
constexpr std::array everyC{36, 48, 60, 72, 84};

struct Bounds
{
    double low, high;
};

testing::AssertionResult isWithin(double value, Bounds bounds)
{
    // Both ends count as inside. A NaN fails both comparisons and so is reported as outside.
    if (value >= bounds.low && value <= bounds.high)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << value << " is outside " << bounds.low << " to " << bounds.high;
}

double spreadOf(const std::vector<double>& values)
{
    // There must be at least one value, for the least and the greatest of none are undefined.
    return std::ranges::max(values) - std::ranges::min(values);
}

/** The strongest tone that is no harmonic of the note, relative to the strongest that is. */
double strayToneDb(PianoBench& bench, int key, int velocity)
{
    constexpr double attackSeconds = 0.03, binsPerHarmonic = 32.0, skirtBins = 7.0;

    // Long enough to set neighbouring harmonics at least 32 bins apart, and never under 4096
    // samples. Key 21, at 27.5 Hz, needs 51316 samples and gets 65536, which puts its harmonics
    // about 41 bins apart.
    const int order =
        std::max(12, static_cast<int>(std::ceil(std::log2(binsPerHarmonic * rate / equalTemperedHz(key)))));
    const auto length = size_t{1} << order;
    const double binHz = rate / static_cast<double>(length);

    // One over the bin width is the transform's length in seconds. The note is held longer by the
    // attack, and the spectrum takes the end of it, so the onset stays out.
    const auto note = bench.hold(key, velocity, attackSeconds + 1.0 / binHz);
    Signal spectrum(note.end() - static_cast<std::ptrdiff_t>(length), note.end());
    const double hz = pitchNear(spectrum, equalTemperedHz(key), rate);

    using Window = juce::dsp::WindowingFunction<float>;
    // Without a window, the leakage of a strong harmonic would spread over the bins between and
    // pass for a stray tone.
    Window(length, Window::blackmanHarris).multiplyWithWindowingTable(spectrum.data(), length);
    // JUCE's transform works in place and needs room for twice its length.
    spectrum.resize(2 * length);
    juce::dsp::FFT(order).performFrequencyOnlyForwardTransform(spectrum.data());

    float harmonic = 0.0f, stray = 0.0f;
    for (size_t bin = 0; bin < length / 2; ++bin)
    {
        // The distance to the nearest multiple of the pitch, in bins. With a pitch of 440 Hz, a
        // bin at 1000 Hz is 120 Hz from the 2nd harmonic. Zero is a multiple as well, so a
        // constant offset never counts as stray.
        const double binsOff = std::abs(std::remainder(static_cast<double>(bin) * binHz, hz)) / binHz;
        float& strongest = binsOff < skirtBins ? harmonic : stray;
        strongest = std::max(strongest, spectrum[bin]);
    }
    return toDb(stray / harmonic);
}

/** A click is a burst of treble that the note around it does not have. This is the worst burst at a note-on,
    a repeated note and a note-off, relative to the note's peak. */
double clickDb(PianoBench& bench, int key, int velocity)
{
    constexpr double repeat = 0.15, release = 0.3, burst = 0.004, trebleHz = 9000.0;

    // The recording runs 0.03 s past the release because the last comparison below looks that far.
    auto treble =
        bench.play(Performance(rate).note(key, velocity, 0.0, release).note(key, velocity, repeat, release),
                   release + 0.03);
    // Has to be taken now, since the filter overwrites the recording.
    const double notePeak = peakOf(treble);

    // Repeating the filter steepens it, so that less of the note's own lower harmonics is left to
    // hide a click.
    for (int pass = 0; pass < 4; ++pass)
        applyFilter(treble, designHighPass(rate, trebleHz));

    // The note-on at 0.0 has nothing before it, so its start is moved up to zero and the stretch
    // before it is empty.
    const auto peak = [&](double from, double to)
    { return peakOf(between(treble, rate, std::max(from, 0.0), to)); };
    double worst = 0.0;
    for (const double event : {0.0, repeat, release})
    {
        // The louder of the 20 ms before the burst and the 26 ms after it.
        const double around = std::max(peak(event - 0.02, event), peak(event + burst, event + 0.03));
        // A burst no louder than its surroundings leaves worst as it was.
        worst = std::max(worst, peak(event, event + burst) - around);
    }
    return toDb(worst / notePeak);
}

// A ratio of about 0.0018 to the note's peak. DoesNotClick demands less than this and FaultyPiano
// more, so the two must share it.
constexpr double faintestClickDb = -55.0;

// GoogleTest builds the fixture anew for each test and title, so what one test does to its bench
// does not reach another.
class EveryPiano : public testing::TestWithParam<const char*>
{
protected:
    bool isOneOf(const juce::StringArray& titles) const { return titles.contains(GetParam()); }

    PianoBench bench{GetParam()};
};

using LifelikePiano = EveryPiano;

std::string titleOf(const testing::TestParamInfo<const char*>& info)
{
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Factory, EveryPiano, testing::ValuesIn(pianoTitles), titleOf);
// The fixture is the same class under a second name, and the macros go by the name: tests of
// LifelikePiano run for these two titles, which also run those of EveryPiano.
INSTANTIATE_TEST_SUITE_P(Factory, LifelikePiano, testing::Values("Parlour", "Club"), titleOf);

TEST_P(LifelikePiano, HasTheHarmonicsDecayAndDynamicsOfARealOne)
{
    struct Case
    {
        int key;
        Bounds secondHarmonicDb, fallSeconds;
        // Where it is left out, the 2nd harmonic must still be no weaker at velocity 120 than at
        // 30, relative to the fundamental.
        std::optional<double> leastBarkGainDb{};
    };
    const Case cases[] = {{36, {5, 17}, {3.5, 9}},
                          {48, {-7, 10}, {3, 8}, 8.0},
                          {60, {-16, -1}, {2, 4.5}, 8.0},
                          {72, {-26, -13}, {1.3, 2.6}},
                          {84, {-50, -24}, {0.7, 1.6}}};

    std::vector<double> levels;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        const auto secondDb = [&](int velocity) { return bench.overtonesDb(c.key, velocity, 2)[0]; };

        EXPECT_TRUE(isWithin(secondDb(80), c.secondHarmonicDb));
        EXPECT_TRUE(isWithin(bench.fallSeconds(c.key), c.fallSeconds));
        EXPECT_TRUE(isWithin(bench.levelDb(c.key, 120) - bench.levelDb(c.key, 30), {14, 26}));
        EXPECT_GE(secondDb(120) - secondDb(30), c.leastBarkGainDb.value_or(0.0));
        // Gathered over the keys, as the spread is judged once all of them are measured.
        levels.push_back(bench.levelDb(c.key, 80));
    }
    EXPECT_LE(spreadOf(levels), 9.0);
}

TEST_P(LifelikePiano, SpeaksAtOnceAndIsDampedQuickly)
{
    constexpr double release = 0.3;

    for (const int key : everyC)
    {
        SCOPED_TRACE(key);
        const auto note = bench.play(Performance(rate).note(key, 80, 0.0, release), 2.0 * release);
        // secondsToFall counts from the start of what it is given, so a stretch that begins at the
        // release yields the time of the damping.
        EXPECT_TRUE(isWithin(secondsToFall(between(note, rate, release, 1.0), key, 40.0), {0.035, 0.1}));

        // The pickup and the crossover of the drive take a few cycles to pass a low note.
        const double attack = std::max(0.007, 3.0 / equalTemperedHz(key));
        // At key 36, 65.4 Hz, three cycles allow 46 ms. Above about 429 Hz the 7 ms apply.
        EXPECT_GE(peakOf(between(note, rate, 0.0, attack)), 0.9 * peakOf(note));
    }
}

TEST_P(EveryPiano, IsEvenFromKeyToKey)
{
    for (const int velocity : {40, 80, 120})
    {
        double below = bench.levelDb(lowestPianoKey, velocity);
        for (int key = lowestPianoKey + 1; key <= highestPianoKey; ++key)
        {
            const double level = bench.levelDb(key, velocity);
            // exchange hands over the level of the key below and stores this one for the next
            // round. Neighbours are compared, so a slow drift along the keyboard passes here.
            EXPECT_NEAR(level, std::exchange(below, level), 2.0) << "key " << key << " at " << velocity;
        }
    }
}

TEST_P(EveryPiano, GrowsLouderWithEveryStepOfVelocity)
{
    for (const int key : {31, 48, 65, 91})
    {
        double softer = bench.levelDb(key, 1);
        for (int velocity = 2; velocity <= 127; ++velocity)
        {
            const double level = bench.levelDb(key, velocity);
            // Strictly greater: two velocities that sound equally loud fail.
            EXPECT_GT(level, std::exchange(softer, level)) << "key " << key << " at " << velocity;
        }
    }
}

TEST_P(EveryPiano, IsInTune)
{
    double worstCents = 0.0;
    for (int key = lowestPianoKey; key <= highestPianoKey; ++key)
    {
        constexpr double settled = 0.3;
        // The first 0.3 s are left out of the measurement. After that come 25 cycles, or 0.1 s if
        // that is longer: key 21 is held for 0.3 + 0.91 s.
        const auto note = bench.hold(key, 80, settled + std::max(0.1, 25.0 / equalTemperedHz(key)));
        const double hz = pitchNear(between(note, rate, settled, 2.0), equalTemperedHz(key), rate);
        // A semitone has 100 cents. The sign is dropped, so sharp and flat count alike.
        worstCents = std::max(worstCents, std::abs(1200.0 * std::log2(hz / equalTemperedHz(key))));
    }
    // Attic has a lower bound as well: its worst key must be at least 6 cents out, so a version
    // perfectly in tune would fail.
    EXPECT_TRUE(isWithin(worstCents, isOneOf({"Attic"}) ? Bounds{6, 12} : Bounds{0, 3}));
}

TEST_P(EveryPiano, DoesNotAlias)
{
    // Both are inharmonic on purpose.
    bench.muteKeyNoises();
    bench.alter([](PianoModel& model) { model.harmonicGlideStartByKey.fill(1.0f); });

    // Steps of three up to key 72, then key by key, where the harmonics of a note come closer to
    // half the sampling rate.
    for (int key = lowestPianoKey; key <= 96; key += key < 72 ? 3 : 1)
        for (const int velocity : {40, 127})
            EXPECT_LT(strayToneDb(bench, key, velocity), -60.0) << "key " << key << " at " << velocity;
}

TEST_P(EveryPiano, DoesNotClick)
{
    // Steps of three from 21 land on 108 exactly, so both ends of the keyboard are tried.
    for (int key = lowestPianoKey; key <= highestPianoKey; key += 3)
        for (const int velocity : {40, 127})
            EXPECT_LT(clickDb(bench, key, velocity), faintestClickDb) << "key " << key << " at " << velocity;
}

TEST(FaultyPiano, IsCaughtAliasingAndClicking)
{
    PianoBench bench("Parlour");
    bench.muteKeyNoises();
    bench.alter([](PianoModel& model) { model.carrierAttackMs = 0.0f; });
    bench.alter([](PianoModel& model) { model.carrierPhaseByKey.fill(0.25f); });
    // The two changes above act together, for alter keeps the earlier one.
    EXPECT_GT(clickDb(bench, 72, 80), faintestClickDb);

    bench.alter([](PianoModel& model) { model.modulationDepthByKey.fill(2.0f); });
    // The same limit as in DoesNotAlias, from the other side.
    EXPECT_GT(strayToneDb(bench, 96, 127), -60.0);
}

TEST_P(EveryPiano, KeepsItsKeyNoisesWellUnderTheTone)
{
    constexpr double release = 0.25, window = 0.05;
    const Bounds bounds = isOneOf({"Felt", "Attic"}) ? Bounds{-19, -9} : Bounds{-25, -15};

    // A second bench is needed because muting changes a bench for good, and the noises must still
    // sound on the first.
    PianoBench toneAlone(GetParam());
    toneAlone.muteKeyNoises();

    for (const int key : everyC)
    {
        const auto performance = Performance(rate).note(key, 80, 0.0, release);
        const auto tone = toneAlone.play(performance, release + window);
        auto noise = bench.play(performance, release + window);
        // Both benches play the same performance from silence, so taking away the tone sample by
        // sample leaves the noise.
        std::ranges::transform(noise, tone, noise.begin(), std::minus());

        const auto db = [](SignalView signal, double from)
        { return toDb(rmsOf(between(signal, rate, from, from + window))); };
        EXPECT_TRUE(isWithin(db(noise, 0.0) - db(tone, 0.0), bounds)) << "down, key " << key;
        // The noise after the release is set against the last 0.05 s of tone before it, as the
        // tone is already being damped once the key is up.
        EXPECT_TRUE(isWithin(db(noise, release) - db(tone, release - window), bounds)) << "up, key " << key;
    }
}

/** What tells one piano from another, along the keyboard. */
struct Profile
{
    explicit Profile(const char* title)
    {
        constexpr double inaudibleDb = -50.0;

        PianoBench bench(title);
        for (const int key : everyC)
        {
            levelsDb.push_back(bench.levelDb(key, 80));
            // In decibels a difference stands for a ratio, so a fall from 2 s to 1 s weighs as
            // much as one from 8 s to 4 s.
            fallsDb.push_back(toDb(bench.fallSeconds(key)));
            // Harmonics 2 to 8 at each key. Raising the faint ones to one floor makes -70 and -90
            // dB equal, where otherwise inaudible differences would make two pianos look unlike.
            for (const double overtone : bench.overtonesDb(key, 80, 8))
                overtonesDb.push_back(std::max(overtone, inaudibleDb));
        }
    }

    std::vector<double> levelsDb, fallsDb, overtonesDb;
};

double rmsDistance(const std::vector<double>& a, const std::vector<double>& b)
{
    // Both lists must be equally long, as the first sets the size. Differences of 3 and 4 give
    // 3.54.
    Signal differences(a.size());
    std::ranges::transform(a, b, differences.begin(),
                           [](double x, double y) { return static_cast<float>(x - y); });
    return rmsOf(differences);
}

TEST(FactoryPianos, AreEquallyLoudAndNoTwoAreAlike)
{
    // Measures each title once, before any are compared, since a profile takes many long notes.
    const std::vector<Profile> profiles(pianoTitles.begin(), pianoTitles.end());

    for (size_t a = 0; a < profiles.size(); ++a)
    {
        // Starting below a visits each pair once and no piano with itself: 15 pairs for six
        // titles.
        for (size_t b = 0; b < a; ++b)
        {
            SCOPED_TRACE(std::string(pianoTitles[a]) + " and " + pianoTitles[b]);
            for (size_t i = 0; i < everyC.size(); ++i)
                EXPECT_NEAR(profiles[a].levelsDb[i], profiles[b].levelsDb[i], 3.0) << "key " << everyC[i];

            EXPECT_GT(rmsDistance(profiles[a].overtonesDb, profiles[b].overtonesDb), 5.0);
            // On average the fall times must differ by more than a factor of 1.1.
            EXPECT_GT(rmsDistance(profiles[a].fallsDb, profiles[b].fallsDb), toDb(1.1));
        }
    }
}

} // namespace
} // namespace velvane::test
