/*
 * Drives a whole editor with simulated mouse actions at fixed places and checks what reaches the
 * processor and the host. Tests open an OpenWindow, put it into a known state, click or drag, and
 * then read parameter values, settings, selections or the log of gestures. In that log "(" begins
 * a gesture, "=" is a change of value and ")" ends it. Popups are opened by clicks first, and the
 * places inside them mean something only while they are open.
 */
#include "editor/OpenWindow.h"

#include <set>

namespace velvane::test
{
namespace
{

using enum Parameter;

// The y axis points down, so a negative y moves the mouse up, which raises a value.
constexpr Place clicked{0, 0}, upwards{0, -10}, rightwards{10, 0}, diagonally{10, -10};

TEST(EditorControls, EachRaisesItsOwnParametersInOneGesture)
{
    struct Case
    {
        // The clicks that open the popups holding the control, outermost first.
        std::vector<Place> toOpen;
        Place place, movement;
        // The parameters that one mouse action should raise; an XY pad has two.
        std::vector<Parameter> raises;
    };
    const std::vector<Place> reverb{place::reverbPopup}, delay{place::delayPopup};
    const Case cases[] = {
        {{}, place::bass, upwards, {bass}},
        {{}, place::treble, upwards, {treble}},
        {{}, place::drive, upwards, {drive}},
        {{}, place::output, upwards, {outputGain}},
        {{}, {692, 303}, clicked, {cabinetBypass}},

        {{}, {644, 142}, clicked, {reverbBypass}},
        {{}, {644, 192}, clicked, {roomBypass}},
        {{}, {644, 240}, clicked, {delayBypass}},
        {{}, {788, 141}, rightwards, {reverbLevel}},
        {{}, {788, 192}, rightwards, {roomMix}},
        {{}, {788, 240}, rightwards, {delayLevel}},
        {{}, {948, 227}, rightwards, {roomWidth}},

        {reverb, {739, 146}, clicked, {reverbBypass}},
        {reverb, {785, 192}, rightwards, {reverbLevel}},
        {reverb, {871, 188}, upwards, {reverbDecayTime}},
        {reverb, {808, 252}, rightwards, {reverbWidth}},

        {delay, {639, 174}, clicked, {delayBypass}},
        {delay, {792, 174}, clicked, {delayFilterType}},
        {delay, place::delayTime, upwards, {delayTime}},
        {delay, {737, 217}, upwards, {delayFeedback}},
        {delay, {793, 217}, upwards, {delayFilterCutoff}},
        {delay, {793, 278}, upwards, {delayFilterResonance}},
        {delay, {690, 272}, rightwards, {delayWidth}},
        {delay, {838, 230}, upwards, {delayLevel}},
        {{place::delayPopup, place::notePopup}, {711, 246}, clicked, {delaySync}},

        {{}, {34, 545}, clicked, {chorusBypass}},
        {{}, place::chorusPad, diagonally, {chorusRate, chorusDepth}},
        {{}, {221, 456}, upwards, {chorusWidth}},
        {{}, {286, 545}, clicked, {phaserBypass}},
        {{}, {360, 484}, diagonally, {phaserRate, phaserDepth}},
        {{}, {473, 456}, upwards, {phaserWidth}},
        {{}, {473, 520}, upwards, {phaserMix}},
        {{}, {538, 545}, clicked, {tremoloBypass}},
        {{}, {612, 484}, diagonally, {tremoloRate, tremoloDepth}},
        {{}, {725, 456}, upwards, {tremoloWidth}},
        {{}, {725, 520}, upwards, {tremoloShape}},
        {{}, {790, 545}, clicked, {vibratoBypass}},
        {{}, {864, 484}, diagonally, {vibratoRate, vibratoDepth}},
        {{}, {977, 456}, upwards, {vibratoWidth}},
        {{}, {977, 520}, upwards, {vibratoShape}},
    };

    // Declared before the window, so the data is in place when the editor opens and is still there
    // when it closes.
    const FactoryDataFolder folder;
    OpenWindow window;
    std::set<Parameter> reached;

    for (const auto& c : cases)
    {
        SCOPED_TRACE(specOf(c.raises[0]).name);
        const auto before = OpenWindow::middlingState();
        // Each case starts from the same values, whatever the last one moved. The tick lets the
        // editor take them in, and the log is emptied so that it holds just the gestures of the
        // mouse.
        for (const auto& spec : parameterSpecs)
            window.automate(Parameter{spec.index}, before.parameters[static_cast<size_t>(spec.index)]);
        window.tick();
        window.log.clear();

        window.clickOn(c.toOpen);
        window.mouseAt(c.place).down().dragBy(c.movement.x, c.movement.y).up();
        // One click on an empty place for each popup that was opened.
        window.clickOn(std::vector(c.toOpen.size(), place::nowhere));

        OpenWindow::Log expected;
        for (const auto parameter : c.raises)
        {
            const float rise = window.valueOf(parameter) - before.parameters[static_cast<size_t>(parameter)];
            // A drag of ten pixels should move a value a little, by 0.03 to 0.15. A click on a
            // switch may move it the whole way, so it has no upper bound.
            EXPECT_TRUE(rise > 0.03f && (c.movement == clicked || rise < 0.15f)) << rise;
            expected[parameter] = "(=)";
            reached.insert(parameter);
        }
        // Comparing the whole log also catches a parameter that was touched without being listed.
        EXPECT_EQ(window.log, expected);
        EXPECT_TRUE(findAll<MVPopupView>(*window.editor).empty());
    }
    // A new parameter without a case above makes this fail, so the table has to grow with
    // parameterSpecs.
    EXPECT_EQ(reached.size(), parameterSpecs.size());
}

TEST(EditorControls, ListsAndButtonsChooseInTheProcessor)
{
    const FactoryDataFolder folder;
    OpenWindow window;
    window.show();
    auto& processor = window.processor;

    struct Case
    {
        const char* name;
        std::vector<Place> clicks;
        // A reference, so the comparison sees the selection as it is after the clicks.
        const std::atomic<int>& selection;
        int expected;
    };
    const auto& cabinet = processor.cabinetStage.selectedIndex;
    // The order matters, since the cases share one window and the cabinet cases build on each
    // other: Large is 4, stereo makes it 5, Toy then gives 9 because stereo is kept, and mono
    // makes that 8.
    const Case cases[] = {
        {"Dark", {place::reverbList, {940, 293}}, processor.reverb.presetIndex, 5},
        {"Bright Room", {place::roomList, {940, 293}}, processor.roomStage.selectedIndex, 3},
        {"Large", {place::cabinetList, {740, 406}}, cabinet, 4},
        {"stereo keeps the size", {place::stereo}, cabinet, 5},
        {"Toy keeps stereo", {place::cabinetList, {740, 454}}, cabinet, 9},
        {"mono", {place::mono}, cabinet, 8},
        {"the fourth piano",
         {place::pianoButton, place::pianoCell(3, 6)},
         processor.selectedPianoId,
         processor.pianoLibrary.getEntries().at(3).id},
    };

    for (const auto& c : cases)
    {
        window.clickOn(c.clicks);
        EXPECT_EQ(c.selection, c.expected) << c.name;
        // Nothing here clicks beside the popup: making a choice must close it.
        EXPECT_TRUE(findAll<MVPopupView>(*window.editor).empty()) << c.name;
    }
    // These selections are not parameters, so the host must hear of no gesture.
    EXPECT_TRUE(window.log.empty());
}

TEST(EditorControls, TheSettingsSlidersWriteTheirSettingsAndReset)
{
    OpenWindow window;
    auto& settings = window.processor.settings;
    window.clickOn({place::gear});

    struct Case
    {
        Place place;
        const std::atomic<float>& setting;
        float highest, standard;
    };
    for (const auto& c : {Case{{100, 137}, settings.masterTuning, 470.0f, 440.0f},
                          Case{{100, 195}, settings.velocityCurve, 2.0f, 1.0f},
                          Case{{100, 253}, settings.keymapWeight, 1.0f, 0.5f}})
    {
        // Far enough to run past the right end, where the value must stop at its highest.
        window.mouseAt(c.place).down().dragBy(200, 0).up();
        EXPECT_EQ(c.setting, c.highest);
        // A click with Alt and no movement puts the standard value back.
        window.mouseAt(c.place).holdAlt().down().up();
        EXPECT_EQ(c.setting, c.standard);
    }

    window.clickOn({{230, 35}});
    EXPECT_TRUE(findAll<MVPopupView>(*window.editor).empty());
}

TEST(EditorControls, InstancesAgreeOnTheZoomThatWasChosenLast)
{
    // These places lie in the settings popup and in the list that the zoom button opens there.
    constexpr Place zoomButton{100, 78}, step100{100, 130}, step150{100, 178};
    // The scale belongs to the desktop and so is shared by all editors in the process.
    const auto scale = [] { return juce::Desktop::getInstance().getGlobalScaleFactor(); };
    OpenWindow first, second;

    first.clickOn({place::gear, zoomButton, step150, place::nowhere});
    EXPECT_EQ(scale(), 1.5f);

    second.clickOn({place::gear});
    EXPECT_EQ(second.at<MVListButton>(zoomButton).text, "150%");
    second.clickOn({zoomButton, step100});

    // Opening the first editor again must not bring back its own earlier choice of 150%. The test
    // also leaves the shared scale at 1 for those that follow.
    first.reopen();
    EXPECT_EQ(scale(), 1.0f);
}

TEST(EditorControls, TheTooltipGivesTheValueInItsUnit)
{
    struct Case
    {
        Parameter parameter;
        float position;
        const char* text;
        // The pads' tooltips show two values and need more room than the rest.
        int width = 50;
    };
    // The output position is a linear gain: 0.25 stands for a factor of 0.5, or -6.02 dB, and 0
    // for silence. Widths run from -100% to 100%, so 0.25 is -50%. Percentages are cut off rather
    // than rounded: 0.999 still shows 99%. For a pad the text gives both rate and depth, whichever
    // of them moved.
    const Case cases[] = {
        {bass, 0.75f, "6.00 dB"},
        {outputGain, 0.25f, "-6.02 dB"},
        {outputGain, 0.0f, "-inf dB"},
        {drive, 0.25f, "25%"},
        {delayFilterCutoff, 1.0f, "10.00 kHz"},
        {delayTime, 0.0f, "10.0 ms"},
        {delayWidth, 0.25f, "-50%"},
        {roomWidth, 0.999f, "99%"},
        {chorusBypass, 1.0f, ""},
        {chorusDepth, 1.0f, "2.050 Hz, Depth: 100%", 120},
        {vibratoRate, 1.0f, "8.000 Hz, Depth: 50%", 120},
    };

    OpenWindow window;
    window.show();
    auto& editor = *window.editor;
    // One control stands in for all parameters, because the tooltip's position follows the control
    // passed in while its text follows the parameter index. That keeps the centre at x = 424 in
    // all cases.
    auto& control = window.at<MVParameterComponent>(place::bass);

    for (const auto& c : cases)
    {
        // The editor's listener methods are called directly, in the order of a real gesture. The
        // tooltip is read before the gesture ends.
        editor.parameterGestureBegin(&control, indexOf(c.parameter));
        editor.parameterChanged(&control, indexOf(c.parameter), c.position);
        const auto& tooltip = *findAll<MVTooltip>(editor).at(0);
        EXPECT_EQ(tooltip.getText(), c.text);
        EXPECT_EQ(tooltip.getBounds(), juce::Rectangle(424 - c.width / 2, 288, c.width, 18));
        editor.parameterGestureEnd(&control, indexOf(c.parameter));
    }
}

TEST(EditorControls, ThePadMovesOneWayWithShiftAndFinelyWithAlt)
{
    using Keys = juce::ModifierKeys;
    struct Case
    {
        int keys;
        float rate, depth;
    };
    OpenWindow window;

    // Both values start at 0.5. Moving 40 pixels right adds 0.25 to the rate, and 90 pixels down
    // would take 1.0 from the depth, which stops at 0. Shift leaves just the rate moving, Shift
    // with Ctrl just the depth. Alt divides the movement by ten: 0.5 + 0.025 and 0.5 - 0.1.
    for (const auto& c :
         {Case{0, 0.75f, 0.0f}, Case{Keys::shiftModifier, 0.75f, 0.5f},
          Case{Keys::shiftModifier | Keys::ctrlModifier, 0.5f, 0.0f}, Case{Keys::altModifier, 0.525f, 0.4f}})
    {
        window.show();
        window.mouseAt(place::chorusPad).hold(c.keys).down().dragBy(40, 90).up();
        EXPECT_NEAR(window.valueOf(chorusRate), c.rate, 1e-5) << c.keys;
        EXPECT_NEAR(window.valueOf(chorusDepth), c.depth, 1e-5) << c.keys;
    }
}

TEST(EditorControls, ADragThatIsCutShortEndsItsGestureAndMovesNothingMore)
{
    using Action = std::function<void(OpenWindow&)>;
    // Makes an action that sets a parameter to 1, as the host would, and ticks so that the editor
    // notices while the mouse button is still down.
    const auto automate = [](Parameter parameter) -> Action
    {
        return [parameter](OpenWindow& window)
        {
            window.automate(parameter, 1.0f);
            window.tick();
        };
    };
    const Action stateArrives = [](OpenWindow& window) { window.editor->changeListenerCallback(nullptr); };
    // Destroys the editor in the middle of the drag.
    const Action windowCloses = [](OpenWindow& window) { window.editor = nullptr; };

    struct Case
    {
        std::vector<Place> toOpen;
        Place place;
        Action interruption;
        OpenWindow::Log expected;
    };
    // All logs read "()": the gesture was begun and ended, with no change of value between. A pad
    // has to end the gestures of both its parameters.
    const Case cases[] = {
        {{}, place::bass, stateArrives, {{bass, "()"}}},
        {{}, place::chorusPad, automate(chorusBypass), {{chorusRate, "()"}, {chorusDepth, "()"}}},
        {{}, {221, 456}, automate(chorusBypass), {{chorusWidth, "()"}}},
        {{place::delayPopup}, place::delayTime, automate(delaySync), {{delayTime, "()"}}},
        {{place::delayPopup}, place::delayTime, windowCloses, {{delayTime, "()"}}},
        {{}, place::chorusPad, windowCloses, {{chorusRate, "()"}, {chorusDepth, "()"}}},
    };

    OpenWindow window;
    for (const auto& c : cases)
    {
        // An earlier case may have closed the editor, so each one starts with a new one.
        window.reopen();
        window.show();
        window.clickOn(c.toOpen);

        auto mouse = window.mouseAt(c.place).down();
        c.interruption(window);
        EXPECT_EQ(window.log, c.expected);

        // The mouse goes on as if nothing had happened, even where the editor is gone. Nothing may
        // be added to the log.
        mouse.dragBy(10, -10).up();
        EXPECT_EQ(window.log, c.expected);
    }
}

TEST(EditorControls, WithoutADataFolderTheMainControlsAreStillKnobs)
{
    // No data folder exists in this test, so the editor has no pictures to draw with.
    OpenWindow window;
    const auto picture = snapshotOf(*window.editor);

    for (const auto& [place, parameter] : {std::pair{place::bass, bass},
                                           {place::treble, treble},
                                           {place::drive, drive},
                                           {place::output, outputGain}})
    {
        const auto knob = window.at<MVImageKnob>(place).getBounds();
        // The corner of the knob's bounds shows the background and the centre shows the knob,
        // which must stand out as clearly darker.
        EXPECT_GT(picture.getPixelAt(knob.getX(), knob.getY()).getBrightness(),
                  picture.getPixelAt(place.x, place.y).getBrightness() + 0.3f);

        window.mouseAt(place).down().dragBy(0, -10).up();
        EXPECT_EQ(window.log[parameter], "(=)");
    }

    // A switch without pictures names the state of its effect, not of the bypass.
    window.show();
    const auto& running = window.at<MVSwitchButton>({644, 142});
    EXPECT_EQ(running.on ? running.onCaption : running.offCaption, "On");

    // The piano popup must open and close without any pianos. In the room list y = 341 is two rows
    // of 24 pixels below the entry at 293, which is index 3, so this one is 5.
    window.clickOn({place::pianoButton, place::nowhere, place::roomList, {940, 341}});
    EXPECT_EQ(window.processor.roomStage.selectedIndex, 5);
}

} // namespace
} // namespace velvane::test
