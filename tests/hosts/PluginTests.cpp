/*
 * Checks what a host sees of each built plug-in: its identity, parameters, tuning, pedal and saved
 * state. Each test loads its own instances, drives them with a Performance and measures the audio
 * that it returns.
 */
#include "hosts/BuiltPlugin.h"
#include "support/Fixtures.h"
#include "support/Performance.h"

namespace velvane::test
{
namespace
{

// GoogleTest matches this by suite name, so it also runs the BuiltPlugin tests of the other
// sources linked into the same program. They need no instantiation of their own.
INSTANTIATE_TEST_SUITE_P(Formats, BuiltPlugin, testing::Values(Format::vst3, Format::vst2), nameOfFormat);

TEST_P(BuiltPlugin, IsAStereoInstrumentWithItsIdentity)
{
    const auto plugin = load();
    const auto description = plugin->instance().getPluginDescription();

    EXPECT_EQ(description.name, "Velvane");
    EXPECT_EQ(description.manufacturerName, "Mossvinde");
    EXPECT_TRUE(description.version.contains("1.0.0")) << description.version;
    EXPECT_TRUE(description.isInstrument);
    EXPECT_EQ(plugin->instance().getTotalNumInputChannels(), 0);
    EXPECT_EQ(plugin->instance().getTotalNumOutputChannels(), 2);

    if (GetParam() == Format::vst3)
        EXPECT_EQ(description.category, "Instrument|Synth");
    else
        EXPECT_EQ(description.uniqueId, 0x51396264); // Q9bd
}

TEST_P(BuiltPlugin, ShowsFortyParametersAtTheirDefaults)
{
    const auto plugin = load();
    auto parameters = plugin->instance().getParameters();
    // Drops the bypass and whatever cannot be automated. The forty that remain must stand in the
    // order of spec.index.
    parameters.removeIf([&](auto* p)
                        { return !p->isAutomatable() || p == plugin->instance().getBypassParameter(); });

    ASSERT_EQ(parameters.size(), 40);
    for (const auto& spec : parameterSpecs)
    {
        EXPECT_EQ(parameters[spec.index]->getName(64), spec.name);
        EXPECT_NEAR(parameters[spec.index]->getValue(), toNormalised(spec, spec.defaultValue), 1e-6)
            << spec.name;
    }
    // A number written out, because the loop above takes its expected values from toNormalised()
    // and would not notice a mistake there.
    EXPECT_NEAR(parameters[indexOf(Parameter::delayFilterCutoff)]->getValue(), 0.27285, 1e-5);
}

TEST_P(BuiltPlugin, PlaysInTuneWithNoDataFolder)
{
    const auto plugin = load();
    const auto pitchOfA4 = [&]
    {
        const auto recording = Performance().note(69, 80, 0.0, 0.6).render(plugin->instance(), 1.5);
        // The pitch is read from the left channel alone, so this is what shows that the right one
        // sounds.
        EXPECT_GT(rmsOf(recording.right), 0.003);
        return pitchNear(between(recording.left, 48000.0, 0.1, 0.6), 440.0, 48000.0);
    };
    EXPECT_NEAR(pitchOfA4(), 440.0, 0.1);

    StateBlob state;
    state.settings.masterTuning = 432.0f;
    // Goes to the instance that has already played, so the tuning must change without a reload.
    plugin->setState(blobOf(state));
    EXPECT_NEAR(pitchOfA4(), 432.0, 0.1);
}

TEST_P(BuiltPlugin, TheSustainPedalHoldsAndReleases)
{
    // The key is up from 0.2 s while the pedal is down, so at 0.85 s only the pedal holds the
    // note, which may have lost less than 10 dB since 0.1 s. By 1.8 s the pedal is up too, and the
    // level must have fallen by more than 60 dB.
    const auto audio =
        Performance().note(60, 90, 0.0, 0.2).pedal(0.1, 1.0).render(load()->instance(), 2.0).left;
    const auto levelDb = [&](double seconds)
    { return toDb(rmsOf(between(audio, 48000.0, seconds, seconds + 0.1))); };

    EXPECT_GT(levelDb(0.85), levelDb(0.1) - 10.0);
    EXPECT_LT(levelDb(1.8), levelDb(0.85) - 60.0);
}

TEST_P(BuiltPlugin, ASecondInstanceRestoresToTheSameBytesAndAudio)
{
    StateBlob state;
    // The fixed seed gives the same values on every run. Parameters that are not continuous stay
    // at 0.
    juce::Random random(3);
    for (const auto& spec : parameterSpecs)
        state.parameters[static_cast<size_t>(spec.index)] =
            spec.kind == ParameterKind::continuous ? random.nextFloat() : 0.0f;
    state.pianoId = 77;
    state.reverbIndex = 2;
    state.cabinetIndex = 5;
    state.roomIndex = 4;
    state.settings.velocityCurve = 1.5f;

    const auto first = load(), second = load(), untouched = load();
    first->setState(blobOf(state));
    // Takes the bytes that the first instance saved rather than the blob above, so that saving and
    // restoring are both tested.
    second->setState(first->getState());
    EXPECT_EQ(first->getState().getSize(), 700u);
    EXPECT_EQ(second->getState(), first->getState());

    const auto phrase = Performance().note(48, 110, 0.0, 0.3).note(64, 50, 0.1, 0.4);
    const auto original = phrase.render(first->instance(), 0.6),
               copy = phrase.render(second->instance(), 0.6);
    // Sample for sample, with no tolerance.
    EXPECT_TRUE(copy.left == original.left && copy.right == original.right);
    // The control: if setState() did nothing, the copies would still be equal, but they would also
    // match an instance that was never given the state.
    EXPECT_GT(differenceDb(phrase.render(untouched->instance(), 0.6).left, original.left), -20.0);
}

} // namespace
} // namespace velvane::test
