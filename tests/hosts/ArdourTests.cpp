// A DAW that we did not write. The work is in ardour/.

#include "hosts/BuiltPlugin.h"
#include "support/Fixtures.h"
#include "support/Wav.h"

namespace velvane::test
{
namespace
{

constexpr double rate = 48000.0;

Signal recordInArdour(const char* mode, const juce::File& plugin, const juce::File& scratch)
{
    const auto take = scratch.getChildFile("take.wav");
    juce::ChildProcess ardour;
    ardour.start({VELVANE_ARDOUR_SCRIPT, mode, plugin.getFullPathName(), scratch.getFullPathName(),
                  take.getFullPathName()});
    const auto log = ardour.readAllProcessOutput();
    ardour.waitForProcessToFinish(-1);

    EXPECT_EQ(ardour.getExitCode(), 0u) << log;
    return Wav(take, 1).left;
}

/** Of the phrase's three notes. */
SignalView noteOf(const Signal& take, int index)
{
    return between(take, rate, index + 0.35, index + 0.85);
}

TEST_P(BuiltPlugin, ArdourRecordsItInTuneAndAReopenedProjectKeepsTheSound)
{
    const FactoryDataFolder data;
    const auto scratch = data.file("ardour");

    // The first session starts on a sound of its own. Then the factory's is put back, so that the second
    // can have that sound only from the project.
    const auto startUpPreset =
        data.file("Factory Presets").findChildFiles(juce::File::findFiles, true, "*_Vintage Clean.*")[0];
    const auto factoryVersion = data.read(startUpPreset.getFullPathName());

    StateBlob state;
    state.parameters[indexOf(Parameter::drive)] = 0.6f;
    state.pianoId = juce::String("Reed").hashCode();
    state.cabinetIndex = 8;
    state.settings.masterTuning = 432.0f;

    data.write(startUpPreset.getFullPathName(), presetFileOf(state));
    const Signal first = recordInArdour("create", pluginFile(), scratch);
    data.write(startUpPreset.getFullPathName(), factoryVersion);
    const Signal second = recordInArdour("reopen", pluginFile(), scratch);

    for (const auto& [index, key] : {std::pair(0, 69), {1, 57}, {2, 76}})
    {
        const double hz = juce::MidiMessage::getMidiNoteInHertz(key, 432.0);
        ASSERT_GT(rmsOf(noteOf(first, index)), 0.002) << key;
        for (const auto* take : {&first, &second})
            EXPECT_NEAR(pitchNear(noteOf(*take, index), hz, rate) / hz, 1.0, 0.002) << key;

        for (const double harmonic : {hz, 2.0 * hz, 3.0 * hz})
            EXPECT_NEAR(toDb(amplitudeAt(noteOf(second, index), harmonic, rate)),
                        toDb(amplitudeAt(noteOf(first, index), harmonic, rate)), 0.5)
                << harmonic;
    }
}

} // namespace
} // namespace velvane::test
