// A small stand-in for a DAW, for trying and testing the built plug-ins.

#include "core/PresetFile.h"
#include "files/Utf8.h"
#include "files/WindowsApi.h"
#include "host/LivePlayer.h"
#include "host/PluginWindow.h"
#include "host/Render.h"

#if JUCE_WINDOWS
#include <shellapi.h> // after the system's own header, which it needs
#endif

namespace velvane
{
namespace
{

using juce::ArgumentList;

/** scripts/play renders a file when it sees this. */
constexpr int exitCodeNoDevice = 3;

/** Keeps JUCE's running commentary on VST2 loading off the terminal. */
struct QuietLogger final : juce::Logger
{
    QuietLogger() { setCurrentLogger(this); }
    ~QuietLogger() override { setCurrentLogger(nullptr); }
    void logMessage(const juce::String&) override {}
};

// fail() throws, and findAndRunCommand() in main() turns that into the printed message and the
// exit code. Code after a require() can therefore rely on its condition, and the objects of the
// command are destroyed on the way out.
void require(bool condition, const juce::String& message, int exitCode = 1)
{
    if (!condition)
        juce::ConsoleApplication::fail("velvane-host: " + message, exitCode);
}

std::optional<juce::File> findFile(const ArgumentList& args, int index)
{
    // The command itself is argument 0 and the plug-in argument 1. An option uses up an index too:
    // in "play synth.vst3 --silent" argument 2 is an option, so there is no song. File names must
    // therefore come before the options.
    if (index < args.size() && !args[index].isOption())
        return args[index].resolveAsFile();
    return std::nullopt;
}

juce::File fileArgument(const ArgumentList& args, int index)
{
    const auto file = findFile(args, index);
    require(file.has_value(), "a file name is missing; see --help");
    return *file;
}

int numberOption(const ArgumentList& args, const juce::String& option, int fallback, int lowest, int highest)
{
    // Text without a leading number reads as 0, which the lowest values in use rule out:
    // "--rate=fast" is refused, and so is "--rate=48k", which reads as 48.
    const int value = args.containsOption(option) ? args.getValueForOption(option).getIntValue() : fallback;
    require(value >= lowest && value <= highest,
            option + " takes a number from " + juce::String(lowest) + " to " + juce::String(highest));
    return value;
}

Song loadSong(const juce::File& file)
{
    const auto song = Song::load(file);
    require(song.has_value(), "cannot read a MIDI file from " + file.getFullPathName());
    return *song;
}

juce::MemoryBlock loadPreset(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    const auto state = findPresetState(bytesOf(bytes));
    require(state.has_value(), "cannot read a preset from " + file.getFullPathName());
    // Copies the state, so the result does not depend on the bytes of the file, which are freed
    // here.
    return {state->data(), state->size()};
}

std::unique_ptr<HostedPlugin> loadPlugin(const ArgumentList& args)
{
    const auto file = fileArgument(args, 1);
    auto plugin = HostedPlugin::load(file);
    require(plugin != nullptr, "cannot load a plug-in from " + file.getFullPathName());

    // The preset is in place before any command starts playback or opens the window.
    if (args.containsOption("--preset"))
        plugin->setState(loadPreset(args.getFileForOption("--preset")));
    return plugin;
}

void render(const ArgumentList& args)
{
    // Options, song and output name are checked first, so a mistake there shows before the plug-in
    // is loaded.
    const int sampleRate = numberOption(args, "--rate", 48000, 8000, 384000);
    const int blockSize = numberOption(args, "--block", 256, 1, 65536);
    const auto song = loadSong(fileArgument(args, 2));
    const auto output = fileArgument(args, 3);

    // The plug-in is a temporary and is gone at the end of this statement, before the file is
    // written. The audio has memory of its own.
    const auto audio = renderSong(*loadPlugin(args), song, sampleRate, blockSize);
    require(writeWav(output, audio, sampleRate), "cannot write " + output.getFullPathName());
}

void screenshot(const ArgumentList& args)
{
    const auto output = fileArgument(args, 2);
    const auto plugin = loadPlugin(args);
    // Checked after loading, so a plug-in that cannot be loaded gives exit code 1 even on a
    // machine without a display.
    require(PluginWindow::hasDisplay(), "there is no display", exitCodeNoDevice);

    const auto picture = PluginWindow(*plugin).takeScreenshot();
    juce::MemoryOutputStream png;
    // Stops at the first failure, so the output file is not touched unless there is a complete PNG
    // to put in it.
    require(picture.isValid() && juce::PNGImageFormat().writeImageToStream(picture, png) &&
                writeFile(output, png.getMemoryBlock()),
            "cannot write " + output.getFullPathName());
}

void showUntilClosed(HostedPlugin& plugin)
{
    PluginWindow window(plugin);
    // Closing the window only ends the loop below. The window itself is destroyed when this
    // function returns, while the caller still holds the plug-in.
    window.onClose = [] { juce::MessageManager::getInstance()->stopDispatchLoop(); };
    juce::MessageManager::getInstance()->runDispatchLoop();
}

void play(const ArgumentList& args)
{
    const auto songFile = findFile(args, 2);
    // Without a file the song has no events and a tempo of 120, and the plug-in just runs.
    const auto song = songFile ? loadSong(*songFile) : Song();
    const auto plugin = loadPlugin(args);
    require(PluginWindow::hasDisplay(), "there is no display", exitCodeNoDevice);

    if (args.containsOption("--silent"))
    {
        // Declared after the plug-in and so destroyed before it: the player's thread has ended by
        // the time the plug-in goes. The same order holds for the LivePlayer below.
        const SilentPlayer player(*plugin, song);
        showUntilClosed(*plugin);
        return;
    }

    const LivePlayer player(*plugin, song);
    // The constructor cannot report a missing device, so it is asked here, before a window opens.
    require(player.hasDevice(), "there is no audio device", exitCodeNoDevice);
    showUntilClosed(*plugin);
}

/** JUCE reads a char* as Latin-1. Linux hands a program its arguments in UTF-8, and Windows in a code page
    that may lack the letters of a path, and in full only as wide characters. A path that is not UTF-8 cannot
    be opened through JUCE on Linux either way, and is shown as JUCE reads it. */
ArgumentList argumentsOf(int argc, char** argv)
{
#if JUCE_WINDOWS
    int count = 0;
    auto** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return {argc, argv};

    const juce::StringArray arguments(wide, count);
    // The strings have been copied by now. The whole list is one allocation, so one call frees it.
    LocalFree(wide);
    return {arguments[0], juce::StringArray(arguments.begin() + 1, count - 1)};
#else
    const auto text = [](const char* argument)
    { return textFromUtf8(bytesOf(argument, static_cast<int>(std::strlen(argument)))).value_or(argument); };

    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add(text(argv[i]));
    return {text(argv[0]), arguments};
#endif
}

} // namespace
} // namespace velvane

int main(int argc, char** argv)
{
    // Comes before JUCE's initialiser and so outlives it, which keeps the shutdown quiet as well.
    velvane::QuietLogger logger;
    // Makes this the message thread, on which the commands then load the plug-in and run its
    // window.
    const juce::ScopedJuceInitialiser_GUI juce;

    juce::ConsoleApplication host;
    host.addHelpCommand("--help|-h", "Loads a built plug-in, VST3 or VST2. Usage:", false);
    host.addCommand({"render",
                     "render <plug-in> <song.mid> <out.wav> [--rate=Hz] [--block=samples] [--preset=file]",
                     "Renders a song to a WAV file",
                     {},
                     velvane::render});
    host.addCommand({"screenshot",
                     "screenshot <plug-in> <out.png> [--preset=file]",
                     "Saves a picture of the window",
                     {},
                     velvane::screenshot});
    host.addCommand({"play",
                     "play <plug-in> [song.mid] [--preset=file] [--silent]",
                     "Plays live, with the window and every MIDI input; --silent needs no audio device",
                     {},
                     velvane::play});
    // The result is 0, or the exit code that a failed require() gave.
    return host.findAndRunCommand(velvane::argumentsOf(argc, argv));
}
