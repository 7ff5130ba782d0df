/*
 * Plays notes on a small synth of plain voices and measures what comes out: samples, pitch, level,
 * decay and peaks. Keyboard owns the synth with the model and settings it is built on; a test
 * changes those first, then strikes keys and renders, and each render carries on where the last
 * one stopped. One test drives a modulator directly, without a synth.
 */
#include "support/Signal.h"
#include "support/Voices.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;

struct Keyboard
{
    explicit Keyboard(double sampleRate = 48000.0) : rate(sampleRate) { synth.prepare(rate, blockSize); }

    Signal render(double seconds)
    {
        juce::AudioBuffer<float> buffer(1, static_cast<int>(seconds * rate));
        // The synth adds to what the buffer holds, and a new buffer is not cleared. The last block
        // may be short: 0.05 s at 48000 Hz is 18 blocks of 128 samples and one of 96.
        buffer.clear();
        for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
            synth.renderNextBlock(buffer, {}, start, std::min(blockSize, buffer.getNumSamples() - start));
        return {buffer.getReadPointer(0), buffer.getReadPointer(0) + buffer.getNumSamples()};
    }

    /** Plays a note, then lets it die away. */
    Signal play(int key, int velocity, double seconds)
    {
        synth.noteOn(1, key, static_cast<float>(velocity) / 127.0f);
        Signal held = render(seconds);
        synth.noteOff(1, key, 0.0f, true);
        render(0.3);
        return held;
    }

    bool isBusy() const { return std::ranges::any_of(synth.getPianoVoices(), &EPVoice::isVoiceActive); }

    static constexpr int blockSize = 128;
    double rate;
    PianoModel model;
    SettingsBlock settings;
    // Has to stay below the model and the settings: members are built in the order of their
    // declaration, and the synth is built from both.
    PlainSynth synth{model, settings};
};

double hzOf(int key)
{
    return juce::MidiMessage::getMidiNoteInHertz(key);
}

TEST(Voice, MatchesTheFormulasWorkedInDoublePrecision)
{
    struct Case
    {
        PianoModel model;
        int key, velocity;
        std::array<float, 4> samples;
    };
    constexpr std::array<size_t, 4> positions{100, 500, 1000, 2000};
    const Case cases[] = {
        {{}, 40, 110, {0.02048f, 0.09590f, -0.08255f, 0.11755f}},
        {{}, 60, 80, {0.00547f, 0.04949f, 0.03584f, -0.00805f}},
        {{}, 72, 30, {-0.00661f, 0.00698f, -0.00199f, 0.00655f}},
        {saturatingModel(), 55, 100, {0.00567f, -0.09371f, -0.06926f, -0.02931f}},
    };

    for (const auto& c : cases)
    {
        Keyboard keyboard;
        keyboard.model = c.model;
        const Signal note = keyboard.play(c.key, c.velocity, 0.05);
        for (size_t i = 0; i < positions.size(); ++i)
            EXPECT_NEAR(note[positions[i]], c.samples[i], 2e-4) << "key " << c.key << " at " << positions[i];
    }
}

TEST(Voice, PitchFollowsMasterTuningAndTheKeysDetune)
{
    Keyboard keyboard;
    keyboard.settings.masterTuning = 432.0f;
    keyboard.model.detuneAmount = 0.5f;
    keyboard.model.keyDetune[81] = 1.0f;

    EXPECT_NEAR(pitchNear(keyboard.play(69, 80, 0.5), 440.0, 48000.0), 432.0, 0.05);
    // The tuning alone puts key 81 at 864 Hz, so its detune has to add 20.
    EXPECT_NEAR(pitchNear(keyboard.play(81, 80, 0.5), 880.0, 48000.0), 884.0, 0.1);
}

TEST(Voice, SettingsShapeTheLevel)
{
    struct Case
    {
        float keymapWeight, velocityCurve;
        int key;
        double gain;
    };
    // The keys from 87 up are not modulated, so their level is the carrier's alone.
    const double squaredVelocityGain = (0.99 * std::pow(64 / 127.0, 2) + 0.01) / (0.99 * 64 / 127.0 + 0.01);
    // Gains are relative to a new Keyboard with default settings. At velocity 64 the squared curve
    // gives 0.2614 and the plain one 0.5089, so the last gain is about 0.514.
    const Case cases[] = {
        {0, 1, 21, 2.0}, {0, 1, 85, 0.5}, {1, 1, 45, 0.5}, {0.5f, 2, 90, squaredVelocityGain}};

    for (const auto& c : cases)
    {
        Keyboard keyboard;
        keyboard.settings.keymapWeight = c.keymapWeight;
        keyboard.settings.velocityCurve = c.velocityCurve;
        EXPECT_NEAR(rmsOf(keyboard.play(c.key, 64, 0.2)) / rmsOf(Keyboard().play(c.key, 64, 0.2)), c.gain,
                    1e-3)
            << c.key;
    }
}

TEST(Voice, DecaysAndReleasesAtTheModelsRatesThenFreesItself)
{
    Keyboard keyboard;
    keyboard.model.decayShortening = 0.625f; // key 96: 15 s x 0.25 x 0.5 for 60 dB
    keyboard.model.releaseTime = 1.0f;       // 750 ms for 60 dB
    // Compares two windows of 50 ms that lie the given time apart. Key 96 loses 60 dB in 1.875 s,
    // thus 20 dB in 0.625 s; its release takes 0.75 s, thus 0.25 s for 20 dB.
    const auto fallDb = [](const Signal& signal, double seconds)
    {
        return toDb(rmsOf(between(signal, 48000, 0.1, 0.15)) /
                    rmsOf(between(signal, 48000, 0.1 + seconds, 0.15 + seconds)));
    };

    keyboard.synth.noteOn(1, 96, 1.0f);
    EXPECT_NEAR(fallDb(keyboard.render(0.8), 0.625), 20.0, 0.1);

    keyboard.synth.noteOff(1, 96, 0.0f, true);
    // At 80 dB a second, 1.45 s of release makes 116 dB and the 0.1 s further down brings it to
    // 124, so the voice has to free itself between the two.
    EXPECT_NEAR(fallDb(keyboard.render(1.45), 0.25), 20.0, 0.1);
    EXPECT_TRUE(keyboard.isBusy());

    keyboard.render(0.1);
    EXPECT_FALSE(keyboard.isBusy());
}

TEST(Voice, ReleaseStrikesThePartialOnce)
{
    Keyboard keyboard;
    keyboard.model.toneLevel = 0.0f;
    const auto bell = [&] { return amplitudeAt(keyboard.render(0.02), 7.0 * hzOf(60), 48000.0); };

    keyboard.synth.noteOn(1, 60, 1.0f);
    EXPECT_NEAR(bell(), 0.0018, 0.0001);
    keyboard.render(1.0);

    keyboard.synth.noteOff(1, 60, 0.0f, true);
    const double struck = bell();
    EXPECT_NEAR(struck, 0.00056, 0.00005);

    // Releases the same note again. Another strike would lift the partial back up, so it has to
    // fall below half of the first one.
    keyboard.synth.allNotesOff(1, true);
    EXPECT_LT(bell(), 0.5 * struck);
}

TEST(Voice, HarmonicsGlideIntoTune)
{
    EPModulator modulator(0.0f, 60000.0f, 0.0f, 40.0f);
    modulator.setSampleRate(48000.0f);
    modulator.setFrequency(500.0f);
    modulator.trigger(1.0f, 100.0f, 0.96f, 2.0f);

    Signal output(3 * 48000);
    std::ranges::generate(output, [&] { return modulator.nextSample(0.0f); });

    // A glide from 0.96 over 2 s stands at 0.98 after 1 s, so the second harmonic of 500 Hz is
    // heard at 980 Hz. The later window lies past the end of the glide, where the third harmonic
    // must be at 1500 Hz.
    EXPECT_NEAR(pitchNear(between(output, 48000, 0.95, 1.05), 1000.0, 48000.0), 980.0, 0.5);
    EXPECT_NEAR(pitchNear(between(output, 48000, 2.5, 3.0), 1500.0, 48000.0), 1500.0, 0.1);
}

TEST(Voice, TheEndsOfTheKeyboardStayTameAtEveryRate)
{
    for (const double rate : {8000.0, 44100.0, 192000.0, 384000.0})
    {
        Keyboard keyboard(rate);
        // At 8000 Hz the top keys lie far above half the sample rate: key 127 is about 12544 Hz.
        for (const int key : {0, 1, 5, 12, 21, 125, 126, 127})
            EXPECT_LT(peakOf(keyboard.play(key, 127, 0.5)), 0.3) << "key " << key << " at " << rate;
        // Without this, a synth that had gone silent would pass.
        EXPECT_GT(peakOf(keyboard.play(60, 127, 0.1)), 0.05) << rate;
    }
}

TEST(Voice, AReusedVoiceCarriesNothingOverInItsFilters)
{
    Keyboard keyboard;
    keyboard.play(108, 127, 0.1);
    EXPECT_LT(differenceDb(keyboard.play(21, 127, 0.3), Keyboard().play(21, 127, 0.3)), -60.0);
}

} // namespace
} // namespace velvane
