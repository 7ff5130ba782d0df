/*
 * Renders short phrases through the whole processor and compares the signals, to show that
 * parameters and selections are audible, that echoes keep to the host's tempo and that extreme
 * settings stay bounded. Instrument brings a processor to known values, from which a test changes
 * what it needs. Most checks work on the difference between two renderings of the same phrase, so
 * they rely on equal settings giving equal sound.
 */
#include "content/ModelWriter.h"
#include "core/ElectricPianoAudioProcessor.h"
#include "support/Performance.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;
using enum Parameter;
using Values = std::vector<std::pair<Parameter, float>>;

/** The plain piano, without cabinet and room, and with these values in the parameters' own units. */
struct Instrument
{
    // The order matters, as later values replace earlier ones: defaults first, then cabinet and
    // room off, then the caller's values. That is how everyEffectOn can switch cabinet and room on
    // again.
    explicit Instrument(const Values& values)
    {
        processor.loadPianoModel(writeModelBlob({}));
        for (int index = 0; index < numParameters; ++index)
            set({{static_cast<Parameter>(index), parameterSpecs[static_cast<size_t>(index)].defaultValue}});
        set({{cabinetBypass, 1.0f}, {roomBypass, 1.0f}});
        set(values);
    }

    void set(const Values& values)
    {
        for (const auto& [parameter, value] : values)
            processor.getParameters()[indexOf(parameter)]->setValue(toNormalised(specOf(parameter), value));
    }

    ElectricPianoAudioProcessor processor;
};

const Values everyEffectOn{{chorusBypass, 0.0f},  {tremoloBypass, 0.0f}, {vibratoBypass, 0.0f},
                           {phaserBypass, 0.0f},  {delayBypass, 0.0f},   {reverbBypass, 0.0f},
                           {cabinetBypass, 0.0f}, {roomBypass, 0.0f}};

struct SteadyTempo : juce::AudioPlayHead
{
    explicit SteadyTempo(double bpm) { position.setBpm(bpm); }
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    PositionInfo position;
};

TEST(EffectChain, EveryParameterAndSelectionIsHeard)
{
    const auto phrase = Performance(8000.0).note(57, 100, 0.0, 0.4);
    const auto renderWith = [&](const Values& values, std::array<int, 3> selections = {})
    {
        // A new instrument for each rendering, so that no tail or modulation phase carries over
        // from the one before.
        Instrument instrument(everyEffectOn);
        instrument.processor.reverb.selectPreset(selections[0]);
        instrument.processor.cabinetStage.select(selections[1]);
        instrument.processor.roomStage.select(selections[2]);
        instrument.set(values);
        return phrase.render(instrument.processor, 0.5).right;
    };

    const Signal reference = renderWith({});
    // Two equal renderings must agree first; otherwise the differences measured below would prove
    // nothing about the parameter changed.
    ASSERT_LT(differenceDb(renderWith({}), reference), -100.0);

    for (int index = indexOf(bass); index < numParameters; ++index)
    {
        const auto parameter = static_cast<Parameter>(index);
        const auto& spec = specOf(parameter);
        // The bypass switches were set to 0, so their maximum turns the effect off. phaserMix goes
        // to its minimum instead.
        const float otherValue = parameter == phaserMix ? spec.minValue : spec.maxValue;
        EXPECT_GT(differenceDb(renderWith({{parameter, otherValue}}), reference), -50.0) << spec.name;
    }
    for (const auto selections : {std::array{1, 0, 0}, {0, 1, 0}, {0, 0, 1}})
        EXPECT_GT(differenceDb(renderWith({}, selections), reference), -50.0);
}

TEST(EffectChain, EchoesFollowTheHostsTempoWithinItsLimits)
{
    // One beat lasts 60 / bpm seconds: 0.6 at 100 bpm. At 300 it would be 0.2 and at 30 it would
    // be 2.0, but the expected 0.25 and 1.0 are the beats of 240 and 60 bpm, where the tempo is
    // held.
    for (const auto& [bpm, beatSeconds] : {std::pair(100.0, 0.6), {300.0, 0.25}, {30.0, 1.0}})
    {
        // The processor keeps only a pointer to its play head, so this must be declared before the
        // instruments to outlive them.
        SteadyTempo tempo(bpm);
        const auto phrase = Performance(8000.0).note(69, 100, 0.5, 0.55);
        Instrument dry({}), echoed({{delayBypass, 0.0f}, {delaySync, 3.0f / 7.0f}});
        echoed.processor.setPlayHead(&tempo);

        const Signal without = phrase.render(dry.processor, 1.6).left;
        const Signal with = phrase.render(echoed.processor, 1.6).left;
        // The echo starts at the first sample where the two renderings part. If they never do, the
        // position is the end at 1.6 seconds, which is later than any expected echo and fails the
        // check.
        const auto echo =
            std::ranges::mismatch(with, without, [](float a, float b) { return std::abs(a - b) < 1e-5f; });
        EXPECT_NEAR(static_cast<double>(echo.in1 - with.begin()) / 8000.0, 0.5 + beatSeconds, 0.002) << bpm;
    }
}

TEST(EffectChain, IsStableAtFullDriveFrom8To384Kilohertz)
{
    Instrument instrument(everyEffectOn);
    instrument.set({{drive, 1.0f},
                    {bass, 12.0f},
                    {treble, 12.0f},
                    {chorusDepth, 1.0f},
                    {chorusWidth, 1.0f},
                    {vibratoDepth, 1.0f},
                    {phaserDepth, 1.0f},
                    {delayTime, 0.01f},
                    {delayLevel, 1.0f},
                    {delayFeedback, 0.6f},
                    {delayFilterType, 1.0f},
                    {delayFilterCutoff, 10000.0f},
                    {delayFilterResonance, 0.4f},
                    {reverbDecayTime, 0.4f}});
    instrument.processor.roomStage.select(2); // the shortest, so that it has died away by the end

    // The same processor goes through all the rates, so it also has to cope with a change of rate
    // after it has played.
    for (const double rate : {8000.0, 22050.0, 32000.0, 96000.0, 384000.0})
    {
        const Signal left = Performance(rate)
                                .note(40, 127, 0.0, 0.2)
                                .note(76, 127, 0.0, 0.2)
                                .render(instrument.processor, 1.5)
                                .left;
        EXPECT_GT(rmsOf(between(left, rate, 0.1, 0.2)), 0.03) << rate;
        EXPECT_LT(peakOf(left), 3.0) << rate;
        // The keys are released at 0.2 seconds. With a feedback of 0.6, twenty repeats leave
        // 0.6^20, about 0.00004, so sound remaining here would mean that something feeds itself.
        EXPECT_LT(peakOf(between(left, rate, 1.4, 1.5)), 1e-3) << rate;
    }
}

} // namespace
} // namespace velvane
