/*
 * Lays files in a scratch data folder, loads a built plug-in over it and judges it by the audio it
 * renders or the state it hands back. Files are written before the load whose result is measured,
 * and helpers that call load() themselves start a new instance each time, so that nothing carries
 * over from an earlier one.
 */
#include "hosts/BuiltPlugin.h"
#include "support/Fixtures.h"
#include "support/HostileFiles.h"
#include "support/Performance.h"

namespace velvane::test
{
namespace
{

// On Windows nothing outside a plug-in file can move its data folder.
#if !JUCE_WINDOWS

constexpr double rate = 48000.0;

// The index of the first sample louder than 1e-5 either way, or the signal's whole length when it
// is silent.
ptrdiff_t onsetOf(const Signal& signal)
{
    return std::ranges::find_if(signal, [](float sample) { return std::abs(sample) > 1e-5f; }) -
           signal.begin();
}

TEST_P(BuiltPlugin, APackChangesTheTimbre)
{
    const auto secondHarmonicDb = []
    {
        // Key 57 is the A at 220 Hz, so 440 Hz is its second harmonic. Dividing by the fundamental
        // cancels any difference in overall level.
        const auto audio = Performance().note(57, 100, 0.0, 0.3).render(load()->instance(), 0.3).left;
        return toDb(amplitudeAt(audio, 440.0, rate) / amplitudeAt(audio, 220.0, rate));
    };

    const ScratchDataFolder data;
    const double builtIn = secondHarmonicDb();

    PianoModel pure;
    pure.modulationDepthByKey.fill(0.0f);
    data.write("Pianos/Pure.pno", packOf("Pure", pure));
    EXPECT_LT(secondHarmonicDb(), builtIn - 20.0);
}

TEST_P(BuiltPlugin, ANoteOnSampleStartsAtItsExactSampleAndPitch)
{
    const ScratchDataFolder data;
    constexpr int settled = 4096; // the effects fade in and out just after preparing
    const auto play = [](int position)
    {
        return Performance()
            .note(72, 127, (settled + position) / rate, 0.3)
            .render(load()->instance(), 0.3)
            .left;
    };

    auto cosine = sine(441.0, 44100.0, 1.0, 0.5f);
    // A period is 44100 / 441 = 100 samples, so dropping 25 leaves the wave starting at its peak.
    // A sine would start at zero and blur the onset.
    cosine.erase(cosine.begin(), cosine.begin() + 25);
    installKeyNoises(data, instrumentOf({"tone", writePackedSample(cosine), 44100, "M60"}));
    data.write("Pianos/Muted.pno", packOf("Muted", mutedPiano()));

    // The preamp delays everything alike, so the onsets are measured against that of a key at a block's
    // start.
    const auto atOnce = play(0);
    // Key 72 is struck at sample 4096, and the sound may follow by less than 48 samples, which is
    // 1 ms.
    EXPECT_GE(onsetOf(atOnce), settled);
    EXPECT_LT(onsetOf(atOnce), settled + 48);
    for (const int position : {1, 100, 255, 1000})
        EXPECT_EQ(onsetOf(play(position)) - onsetOf(atOnce), position);

    // Key 72 is an octave above 60, so the 441 Hz tone must come out at 882 Hz, whatever the
    // difference between its 44100 Hz and the 48000 Hz of the output.
    EXPECT_NEAR(pitchNear(between(atOnce, rate, 0.12, 0.3), 882.0, rate), 882.0, 0.1);
}

TEST_P(BuiltPlugin, StartsWithTheStartUpPreset)
{
    StateBlob state;
    state.pianoId = juce::String("Sounding").hashCode();
    state.parameters[indexOf(Parameter::bass)] = 0.75f;
    state.settings.masterTuning = 432.0f;

    const ScratchDataFolder data;
    // The muted pack has the first file name, so sound in the render shows that the preset's
    // pianoId chose the other one.
    data.write("Pianos/1.pno", packOf("Muted", mutedPiano()));
    data.write("Pianos/2.pno", packOf("Sounding"));
    data.write("Factory Presets/01_Standard/01_Another.velvanepreset", presetFileOf());
    data.write("Factory Presets/01_Standard/02_Vintage Clean.velvanepreset", presetFileOf(state));

    const auto plugin = load();
    const auto audio = Performance().note(69, 80, 0.0, 0.5).render(plugin->instance(), 0.5).left;
    EXPECT_NEAR(pitchNear(between(audio, rate, 0.1, 0.5), 440.0, rate), 432.0, 0.1);
    EXPECT_EQ(plugin->instance().getParameters()[indexOf(Parameter::bass)]->getValue(), 0.75f);

    // Set only now, because the preset file was written without it: the instance itself has to
    // report where its preset came from. The hashes are of the names without "01_" and "02_".
    state.currentPreset = {juce::String("Standard").hashCode(), juce::String("Vintage Clean").hashCode()};
    EXPECT_EQ(plugin->getState(), blobOf(state));
}

TEST_P(BuiltPlugin, MakesAnInstanceThatPlaysWhateverLiesInItsDataFolder)
{
    const ScratchDataFolder data;
    layOutHostileFiles(data);
    int count = 0;
    // The counter runs on through both loops, so that no reproducer overwrites another.
    for (const auto& index : reproducers("pack_folder"))
        data.write("Pianos/" + juce::String(++count) + "/index.json", index);
    for (const auto& pack : reproducers("pack"))
        data.write("Pianos/" + juce::String(++count) + ".pno", pack);

    // Loading is inside the timed part, so a folder that stalls it fails as well. The note must
    // also sound: getting through without a crash is not enough.
    finishesWithin(std::chrono::seconds(60),
                   [&]
                   {
                       const auto plugin = load();
                       const auto audio =
                           Performance().note(60, 100, 0.0, 0.2).render(plugin->instance(), 0.3);
                       EXPECT_GT(rmsOf(audio.left), 1e-3);
                   });
}

#endif

} // namespace
} // namespace velvane::test
