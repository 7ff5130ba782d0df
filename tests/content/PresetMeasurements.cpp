/*
 * Plays a demo song and full-force chords through the processor and measures the recordings, to
 * keep factory presets close in loudness and below full scale. The fixture's forEachPreset
 * restores one preset after another into a single processor and calls back into the test, which
 * plays and measures. Loudness is judged relative to another recording: that of the first preset,
 * or that without a cabinet.
 */
#include "content/PianoBench.h"
#include "dsp/BiquadDesign.h"
#include "resources/EmbeddedResources.h"
#include "support/BuildFiles.h"

#include <gtest/gtest.h>

namespace velvane::test
{
namespace
{

constexpr double rate = 44100.0;

/** Of both channels, weighted much as broadcasters do: less of the deep bass and 4 dB more of the treble. */
double loudnessDb(Recording recording)
{
    // The mean squares of the channels are added, so two equal channels read about 3 dB above one
    // alone. The filters change the samples in place, which is why the recording is taken by
    // value.
    double power = 0.0;
    for (auto* channel : {&recording.left, &recording.right})
    {
        applyFilter(*channel, designHighShelf(rate, 1500.0, 0.707, 1.585f));
        applyFilter(*channel, designHighPass(rate, 55.0));
        power += std::pow(rmsOf(*channel), 2.0);
    }
    return toDb(std::sqrt(power));
}

double stereoPeakOf(const Recording& recording)
{
    return std::max(peakOf(recording.left), peakOf(recording.right));
}

class FactoryPresets : public testing::Test
{
protected:
    /** Calls `check` with each preset's name once it is loaded, Vintage Clean first. */
    void forEachPreset(const std::function<void(const juce::String&)>& check)
    {
        const auto banks = processor.presetLibrary.getBanks();
        // The loudness test takes its reference from the first preset visited, so this order is a
        // precondition. A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_EQ(banks.at(0).presets.at(0).name, "Vintage Clean");

        for (const auto& bank : banks)
        {
            for (const auto& preset : bank.presets)
            {
                const auto state = processor.presetLibrary.loadPresetData(bank.index, preset.presetIndex);
                ASSERT_NE(state, nullptr) << preset.name;
                processor.restoreState(state->getData(), static_cast<int>(state->getSize()), true);
                Performance(rate).render(processor, 0.1); // the stages fade in after they are prepared
                check(preset.name);
            }
        }
    }

    // Declared before the processor, so that the folder exists when the processor is constructed
    // and outlives it.
    const FactoryDataFolder data;
    ElectricPianoAudioProcessor processor;
};

TEST_F(FactoryPresets, PlayTheDemoAsLoudlyAsVintageClean)
{
    const auto demo = Song::load(demoSongFile()).value();
    std::optional<double> reference;

    forEachPreset(
        [&](const juce::String& name)
        {
            const auto recording = Performance(rate).song(demo).play(processor, demo.lengthSeconds());
            EXPECT_LT(stereoPeakOf(recording), 1.0) << name;

            const double loudness = loudnessDb(recording);
            // Empty only on the first call, which stores its own loudness and is compared with
            // itself. If that is -20 dB, the later presets must lie between -23 and -17 dB.
            reference = reference.value_or(loudness);
            EXPECT_NEAR(loudness, *reference, 3.0) << name;
        });
}

TEST_F(FactoryPresets, VintageCleanPlaysTheDemoAsLoudlyThroughEveryCabinetAsThroughNone)
{
    const auto demo = Song::load(demoSongFile()).value();
    const auto loudnessWith = [&](float bypass, int cabinet)
    {
        processor.getParameters()[indexOf(Parameter::cabinetBypass)]->setValue(bypass);
        processor.cabinetStage.select(cabinet);
        return loudnessDb(Performance(rate).song(demo).render(processor, demo.lengthSeconds()));
    };

    const double throughNone = loudnessWith(1.0f, 0);
    for (int cabinet = 0; cabinet < std::ssize(cabinetResources); ++cabinet)
        EXPECT_NEAR(loudnessWith(0.0f, cabinet), throughNone, 3.0) << cabinet;
}

TEST_F(FactoryPresets, KeepTenNotesAtFullForceBelowFullScale)
{
    constexpr double chordSeconds = 1.0;
    const std::array<std::array<int, 10>, 3> chords{{{36, 43, 48, 52, 55, 60, 64, 67, 72, 76},
                                                     {29, 33, 36, 39, 41, 51, 55, 57, 60, 63},
                                                     {55, 59, 62, 65, 67, 74, 77, 79, 83, 86}}};
    Performance performance(rate);
    double start = 0.0;
    for (const auto& chord : chords)
    {
        for (const int key : chord)
            performance.note(key, 127, start, start + 0.7 * chordSeconds);
        start += chordSeconds;
    }

    forEachPreset(
        [&](const juce::String& name)
        {
            // start is 3.0 by now, so 4 seconds are recorded; the last chord is released at 2.7
            // and its tail counts too.
            const auto recording = performance.play(processor, start + chordSeconds);
            EXPECT_LT(stereoPeakOf(recording), 1.0) << name;
        });
}

} // namespace
} // namespace velvane::test
