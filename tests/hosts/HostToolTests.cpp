/*
 * Runs the command-line host as a separate process and judges it by its exit code, what it writes
 * to stderr and the files it leaves. Every test goes through runHost(). Those on the BuiltPlugin
 * fixture repeat for each format, while the HostTool ones name a staged plug-in themselves.
 */
#include "hosts/BuiltPlugin.h"
#include "support/DataFolder.h"
#include "support/Fixtures.h"
#include "support/Wav.h"

namespace velvane::test
{
namespace
{

struct Outcome
{
    juce::uint32 exitCode;
    juce::String errors;
};

// Arguments go as an array, so that spaces in a path need no quoting. Only stderr is captured. It
// is read to its end before the wait, since a child blocked on a full pipe would never finish.
template <typename... Arguments>
Outcome runHost(const Arguments&... arguments)
{
    juce::ChildProcess process;
    process.start(juce::StringArray(juce::File(VELVANE_HOST).getFullPathName(), arguments...),
                  juce::ChildProcess::wantStdErr);
    const auto errors = process.readAllProcessOutput();
    process.waitForProcessToFinish(-1);
    return {process.getExitCode(), errors.trim()};
}

TEST_P(BuiltPlugin, TheHostRendersTheDemo)
{
    const juce::TemporaryFile wav(".wav");
    const auto outcome = runHost("render", pluginFile().getFullPathName(), demoSongFile().getFullPathName(),
                                 wav.getFile().getFullPathName(), "--rate=22050", "--block=100");
    ASSERT_EQ(outcome.exitCode, 0u) << outcome.errors;

    const Wav render(wav.getFile(), 2);
    // Shows that --rate reached the render, and the times below rely on it.
    ASSERT_EQ(render.sampleRate, 22050.0);

    const auto levelDb = [&](double from, double to)
    { return toDb(rmsOf(between(render.left, 22050.0, from, to))); };
    EXPECT_GT(levelDb(0.0, 5.0), -45.0);
    EXPECT_GT(levelDb(11.0, 19.0), levelDb(0.0, 5.0) + 3.0); // the hard bars
    EXPECT_LT(levelDb(28.5, 29.0), -90.0);
}

TEST_P(BuiltPlugin, TheHostTakesAScreenshot)
{
    const juce::TemporaryFile png(".png");
    const auto outcome =
        runHost("screenshot", pluginFile().getFullPathName(), png.getFile().getFullPathName());
    ASSERT_EQ(outcome.exitCode, 0u) << outcome.errors;
    // A missing or unreadable PNG loads as a null image, whose bounds are empty, so it fails here
    // too.
    EXPECT_EQ(juce::ImageFileFormat::loadFrom(png.getFile()).getBounds().toString(), "0 0 1024 576");
}

TEST(HostTool, TakesPathsInAnyScript)
{
    const ScratchDataFolder folder;
    // The names are spelt in UTF-8 bytes, and JUCE has to be told so: it takes a plain char
    // pointer for ASCII.
    const auto named = [&](const char* utf8) { return folder.file(juce::CharPointer_UTF8(utf8)); };
    const auto song = named("\xce\xa4\xcf\x81\xce\xb1\xce\xb3\xce\xbf\xcf\x8d\xce\xb4\xce\xb9.mid");
    const auto wav = named("\xe9\x9f\xb3.wav");
    const auto preset = folder.write(
        named("\xce\x97\xcf\x87\xce\xbf\xcf\x82.velvanepreset").getFullPathName(), presetFileOf());
    ASSERT_TRUE(demoSongFile().copyFileTo(song));

    const auto outcome =
        runHost("render", stagedVst3().getFullPathName(), song.getFullPathName(), wav.getFullPathName(),
                "--rate=8000", "--preset=" + preset.getFullPathName());
    EXPECT_EQ(outcome.exitCode, 0u) << outcome.errors;
    EXPECT_GT(wav.getSize(), 0);
}

TEST(HostTool, SaysInOneLineWhatItCannotUse)
{
    // The fake has a real plug-in's extension, so that its content and not its name has to give it
    // away. A TemporaryFile only picks a path, so the WAV does not exist unless the host makes it.
    const juce::TemporaryFile wav(".wav"), fake(stagedVst2().getFileExtension());
    fake.getFile().replaceWithText("neither a plug-in nor a song");
    // Its folder does not exist either, so the path fails as an output as well as an input.
    const auto missing = wav.getFile().getSiblingFile("no such folder/file");

    struct Case
    {
        // The culprit is the path that the message must end with. Each case has one bad path among
        // good ones.
        juce::File plugin, song, output, culprit;
    };
    const Case cases[] = {
        {missing, demoSongFile(), wav.getFile(), missing},
        {fake.getFile(), demoSongFile(), wav.getFile(), fake.getFile()},
        {stagedVst3(), missing, wav.getFile(), missing},
        {stagedVst3(), fake.getFile(), wav.getFile(), fake.getFile()},
        {stagedVst3(), demoSongFile(), missing, missing},
    };

    for (const auto& c : cases)
    {
        const auto outcome = runHost("render", c.plugin.getFullPathName(), c.song.getFullPathName(),
                                     c.output.getFullPathName(), "--rate=8000");
        EXPECT_EQ(outcome.exitCode, 1u);
        // The output was trimmed of its last line break, so one that is left means a second line.
        EXPECT_TRUE(outcome.errors.endsWith(c.culprit.getFullPathName()) && !outcome.errors.contains("\n"))
            << outcome.errors;
    }
    // Four of the cases name this file as their output, and none may leave it behind.
    EXPECT_FALSE(wav.getFile().exists());
}

} // namespace
} // namespace velvane::test
