// The built plug-ins' windows on a real screen, worked with the real pointer.

#include "core/StateBlob.h"
#include "host/LivePlayer.h"
#include "host/PluginWindow.h"
#include "host/Snapshot.h"
#include "hosts/BuiltPlugin.h"
#include "support/DataFolder.h"
#include "support/Pictures.h"

namespace velvane::test
{
namespace
{

using Place = juce::Point<int>;

constexpr Place gear{22, 22}, zoomButton{100, 78}, bassKnob{424, 344}, pianoButton{180, 345};
constexpr Place delayPopup{866, 240}, notePopup{639, 220}, presetBar{512, 36}, roomList{940, 192};
constexpr Place backdrop{330, 100}, vibratoSwitch{790, 545}, tuningBox{191, 137}, settingsTitle{70, 40};
constexpr Place besideSettingsTitle{170, 40}; // bare panel, where the window has its dark backdrop

void pause(int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil(milliseconds);
}

/** Keeps the windows alive until it holds, and gives up only after far longer than it should take. */
bool eventually(const std::function<bool()>& condition)
{
    const auto deadline = juce::Time::getCurrentTime() + juce::RelativeTime::seconds(30);
    for (; juce::Time::getCurrentTime() < deadline; pause(20))
        if (condition())
            return true;
    return false;
}

void xdotool(const juce::String& commands)
{
    juce::ChildProcess process;
    ASSERT_TRUE(process.start("xdotool " + commands));
    ASSERT_TRUE(eventually([&] { return !process.isRunning(); }));
    pause(60);
}

/** A plug-in's window, once it has been painted. Places are the plug-in's own, before the zoom. */
class LiveWindow
{
public:
    explicit LiveWindow(HostedPlugin& plugin, Place corner = {40, 60}) : window(plugin)
    {
        window.setTopLeftPosition(corner);
        pause(100);
        EXPECT_TRUE(eventually([&] { return isWhole(); }));
    }

    Place size() const { return window.getLocalBounds().getBottomRight(); }

    /** The last modulation card is in the bottom right corner, with the dark backdrop round it. */
    bool isWhole() { return brightnessAt({1000, 556}) > brightnessAt({1022, 574}) + 0.2f; }

    float brightnessAt(Place place) { return colourAt(place).getBrightness(); }

    juce::Colour colourAt(Place place)
    {
        const auto pixel = zoomed(place);
        return velvane::snapshotOf(window.getWindowHandle()).getPixelAt(pixel.x, pixel.y);
    }

    void click(Place place) { xdotool(moveTo(place) + " click 1"); }

    juce::Image picture(juce::Rectangle<int> area) const
    {
        return velvane::snapshotOf(window.getWindowHandle()).getClippedImage(area * window.getWidth() / 1024);
    }

    /** They open a moment after the click: a click on them before then would fall on the window. */
    void openSettings()
    {
        click(gear);
        EXPECT_TRUE(eventually([&] { return brightnessAt(besideSettingsTitle) > 0.8f; }));
    }

    void drag(Place from, Place to)
    {
        xdotool(moveTo(from) + " mousedown 1");
        xdotool(moveTo(to) + " mouseup 1");
    }

    // To whichever window has the keyboard: the one last clicked. The text is one word.
    void type(const juce::String& word) { xdotool("type --delay 50 " + word); }
    void press(const juce::String& keys) { xdotool("key " + keys); }

private:
    Place zoomed(Place place) const { return place * window.getWidth() / 1024; }

    /** Relative to the window, because JUCE can be late to learn where the window manager has put it. */
    juce::String moveTo(Place place) const
    {
        const auto id = reinterpret_cast<juce::pointer_sized_uint>(window.getWindowHandle());
        const auto point = zoomed(place);
        return "mousemove --window " + juce::String(id) + " " + juce::String(point.x) + " " +
               juce::String(point.y);
    }

    PluginWindow window;
};

StateBlob stateOf(HostedPlugin& plugin)
{
    const auto bytes = plugin.getState();
    StateBlob state;
    state.readFrom(bytes.getData(), static_cast<int>(bytes.getSize()));
    return state;
}

float valueOf(HostedPlugin& plugin, Parameter parameter)
{
    return plugin.instance().getParameters()[indexOf(parameter)]->getValue();
}

/** In the open browser, with the banks that ship: the last of them, and the first row of its presets. */
namespace browser
{
constexpr Place saveAsButton{407, 80}, nameField{512, 205}, confirmButton{603, 241};
constexpr Place userPresetsRow{390, 251}, firstPresetsDeleteButton{704, 131};
const juce::Rectangle<int> presetList{490, 119, 224, 219};
} // namespace browser

class RealWindow : public BuiltPlugin
{
protected:
    const FactoryDataFolder folder;
    const Song demo = *Song::load(demoSongFile());
};

INSTANTIATE_TEST_SUITE_P(Formats, RealWindow, testing::Values(Format::vst3, Format::vst2), nameOfFormat);

TEST_P(RealWindow, AKnobAndThePianoListReachTheHost)
{
    const auto plugin = load();
    const SilentPlayer player(*plugin, demo);
    LiveWindow window(*plugin);

    const float bass = valueOf(*plugin, Parameter::bass);
    window.drag(bassKnob, bassKnob.translated(0, -30));
    EXPECT_TRUE(eventually([&] { return valueOf(*plugin, Parameter::bass) > bass + 0.15f; }));

    const int firstPiano = stateOf(*plugin).pianoId;
    const auto firstBackdrop = window.colourAt(backdrop);
    window.click(pianoButton);
    window.click({419, 275});
    EXPECT_TRUE(eventually([&] { return stateOf(*plugin).pianoId != firstPiano; }));
    EXPECT_TRUE(eventually([&] { return window.colourAt(backdrop) != firstBackdrop; }));
}

TEST_P(RealWindow, TheHostsWindowFollowsTheZoomWhichIsRemembered)
{
    {
        const auto plugin = load();
        const SilentPlayer player(*plugin, demo);
        LiveWindow window(*plugin);
        EXPECT_EQ(window.size(), Place(1024, 576));

        for (const auto& [row, size] : {std::pair{0, Place(768, 432)}, {5, Place(2048, 1152)}})
        {
            window.openSettings();
            window.click(zoomButton);
            window.click({100, 106 + 24 * row});
            ASSERT_TRUE(eventually([&, wanted = size] { return window.size() == wanted; }))
                << window.size().toString();

            window.click(backdrop);
            EXPECT_TRUE(eventually([&] { return window.isWhole(); }));

            const float bypass = valueOf(*plugin, Parameter::vibratoBypass);
            window.click(vibratoSwitch);
            EXPECT_TRUE(eventually([&] { return valueOf(*plugin, Parameter::vibratoBypass) != bypass; }));
        }
    }

    const auto plugin = load();
    EXPECT_EQ(LiveWindow(*plugin).size(), Place(2048, 1152));
}

TEST_P(RealWindow, TheTuningBoxTakesATypedFrequency)
{
    const auto plugin = load();
    LiveWindow window(*plugin);
    window.openSettings();

    const auto tuning = [&] { return stateOf(*plugin).settings.masterTuning; };
    const auto enter = [&](const juce::String& text, const juce::String& key)
    {
        window.click(tuningBox);
        if (text.isNotEmpty())
            window.type(text);
        if (key.isEmpty())
            window.click(settingsTitle);
        else
            window.press(key);
    };

    // An empty key is a click elsewhere, which takes the focus from the box.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"442", "Return", 442.0f}, {"431.5", "", 431.5f},     {"500", "Return", 470.0f},
        {"12", "Return", 410.0f},  {"438", "Escape", 410.0f}, {"440", "Return", 440.0f},
        {"4x2", "Return", 440.0f}, {"Hz", "Return", 440.0f},  {"", "BackSpace Return", 440.0f},
    };
    for (const auto& [text, key, wanted] : cases)
    {
        enter(text, key);
        EXPECT_TRUE(eventually([&, expected = wanted] { return tuning() == expected; }))
            << text << " " << key << ": " << tuning();
        pause(200);
        EXPECT_EQ(tuning(), wanted) << text << " " << key << ", later";
    }
}

TEST_P(RealWindow, TwoInstancesOpenAndCloseWithPopupsUpWhileTheyPlay)
{
    const auto first = load(), second = load();
    const SilentPlayer firstPlayer(*first, demo), secondPlayer(*second, demo);
    std::optional<LiveWindow> other;

    const std::vector<Place> visits[] = {
        {gear, zoomButton}, {delayPopup, notePopup}, {roomList}, {presetBar}, {pianoButton}};
    constexpr Place card{200, 556};

    for (const auto& clicks : visits)
    {
        LiveWindow window(*first);
        if (other)
            other.reset();
        else
            other.emplace(*second, Place(1200, 60));

        const float undimmed = window.brightnessAt(card);
        for (const auto place : clicks)
            window.click(place);
        EXPECT_TRUE(eventually([&] { return window.brightnessAt(card) < undimmed - 0.1f; }));
    }
}

/** Each format's plug-in file keeps its own statics, so that only the folders pass what one window changes
    to the other. The format of the test saves and deletes, and the other watches. */
TEST_P(RealWindow, APresetSavedOrDeletedInOneFormatShowsInTheOthersOpenBrowser)
{
    const auto plugin = load();
    const auto other = HostedPlugin::load(GetParam() == Format::vst3 ? stagedVst2() : stagedVst3());
    LiveWindow saving(*plugin), watching(*other, Place(1200, 60));
    saving.click(presetBar);
    watching.click(presetBar);
    watching.click(browser::userPresetsRow);
    pause(300); // for the rows to be painted
    const auto empty = watching.picture(browser::presetList);

    saving.click(browser::saveAsButton);
    saving.click(browser::nameField);
    saving.press("ctrl+a");
    saving.type("Mine");
    saving.press("Return");
    EXPECT_TRUE(eventually([&] { return !haveSamePixels(watching.picture(browser::presetList), empty); }));

    saving.click(browser::firstPresetsDeleteButton);
    saving.click(browser::confirmButton);
    EXPECT_TRUE(eventually([&] { return haveSamePixels(watching.picture(browser::presetList), empty); }));
}

} // namespace
} // namespace velvane::test
