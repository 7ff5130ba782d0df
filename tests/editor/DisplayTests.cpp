/*
 * Checks what the editor draws and which areas it asks to have drawn again. States, held keys and
 * peaks are set on the processor; the editor takes them up when a state is shown or on a tick, and
 * the tests then read its components or the pixels of a snapshot. Single components such as the
 * meter and the width slider are tested without a window. The last tests build two small piano
 * packs on disk to watch the artwork change.
 */
#include "editor/OpenWindow.h"

namespace velvane::test
{
namespace
{

using juce::Colours::black, juce::Colours::blue, juce::Colours::lime, juce::Colours::red,
    juce::Colours::white;

/** The smallest rectangle around every pixel that differs. */
Bounds differenceOf(const juce::Image& a, const juce::Image& b)
{
    const juce::Image::BitmapData first(a, juce::Image::BitmapData::readOnly),
        second(b, juce::Image::BitmapData::readOnly);
    // Starts empty, and a union with an empty rectangle gives the other one, so identical images
    // return an empty result.
    Bounds extent;
    // Both images must have the same size, as the bounds come from the first. Three bytes per
    // pixel are compared, so a difference in a fourth goes unseen.
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (std::memcmp(first.getPixelPointer(x, y), second.getPixelPointer(x, y), 3) != 0)
                extent = extent.getUnion({x, y, 1, 1});
    return extent;
}

/** Stands in for the screen's copy of a component, to learn what it asks to have painted again. */
class RepaintWatcher final : public juce::CachedComponentImage
{
public:
    static RepaintWatcher& attachTo(juce::Component& component)
    {
        // The component takes ownership, so the returned reference is valid only while the
        // component lives and keeps this image.
        auto* watcher = new RepaintWatcher;
        component.setCachedComponentImage(watcher);
        // Attaching the image makes the component ask for a full repaint, which is dropped here.
        watcher->take();
        return *watcher;
    }

    // Returns the area gathered since the last call and starts again from nothing.
    Bounds take() { return std::exchange(dirty, {}); }

private:
    void paint(juce::Graphics&) override {}
    void releaseResources() override {}
    // The size of the whole editor.
    bool invalidateAll() override { return invalidate({1024, 576}); }

    bool invalidate(const Bounds& area) override
    {
        dirty = dirty.getUnion(area);
        // False tells JUCE not to pass the repaint on to the screen; the request is just recorded.
        return false;
    }

    Bounds dirty;
};

TEST(EditorDisplay, ARestoredStateShowsInEveryView)
{
    const FactoryDataFolder folder;
    OpenWindow window;
    window.show();
    // Draws the window once before the restore, so that anything it keeps from the old state would
    // show up in the comparison at the end.
    snapshotOf(*window.editor);
    const auto& piano = window.processor.pianoLibrary.getEntries().at(4);

    auto state = OpenWindow::middlingState();
    // A different value for each continuous parameter, 0.02 for index 0, 0.04 for index 1 and so
    // on, so that a control tied to the wrong parameter shows the wrong value.
    for (const auto& spec : parameterSpecs)
        if (spec.kind == ParameterKind::continuous)
            state.parameters[static_cast<size_t>(spec.index)] = 0.02f * static_cast<float>(spec.index + 1);
    for (const auto on : {Parameter::phaserBypass, Parameter::roomBypass, Parameter::delayFilterType})
        state.parameters[static_cast<size_t>(on)] = 1.0f;
    state.pianoId = piano.id;
    state.reverbIndex = 4;
    state.roomIndex = 2;
    state.cabinetIndex = 7;
    state.settings.masterTuning = 432.0f;
    state.settings.velocityCurve = 1.75f;
    state.settings.keymapWeight = 0.25f;
    window.show(state);

    EXPECT_EQ(window.at<MVListButton>(place::reverbList).text, "Boomy");
    EXPECT_EQ(window.at<MVListButton>(place::roomList).text, "Small Booth");
    EXPECT_EQ(window.at<MVListButton>(place::cabinetList).text, "HIFI");
    // An odd index does not mean stereo for all cabinets: 7 is mono, while 5 and 9 are stereo.
    EXPECT_TRUE(window.at<MVButton>(place::mono).active && !window.at<MVButton>(place::stereo).active);
    EXPECT_EQ(window.at<MVListButton>(place::pianoButton).icon, piano.imageTitle.get());

    const auto restored = snapshotOf(*window.editor);
    const auto cardBrightness = [&](int x) { return restored.getPixelAt(x, 556).getBrightness(); };
    EXPECT_GT(cardBrightness(200), cardBrightness(452) + 0.05f); // the chorus runs, the phaser does not

    for (const auto opener : {place::reverbPopup, place::delayPopup})
    {
        window.clickOn({opener});
        // The XY pads are left out, because they carry two parameters and the comparison is with
        // one.
        for (const auto* control : findAll<MVParameterComponent>(*window.editor))
            if (dynamic_cast<const ModulatorXY*>(control) == nullptr)
            {
                const Parameter parameter{control->getParameterIndex()};
                EXPECT_EQ(control->getValue(), window.valueOf(parameter)) << specOf(parameter).name;
            }
        window.clickOn({place::nowhere});
    }

    window.clickOn({place::delayPopup, place::notePopup});
    const auto& chosenNote =
        window.at<MVRadioButtons::RadioButton>({679, 246}); // 0.58 is 4/7, to the nearest
    EXPECT_TRUE(chosenNote.selected);
    // Closes just the list of notes. The delay popup stays open, and its note button must now
    // carry the picture of the chosen note.
    window.clickOn({place::nowhere});
    EXPECT_EQ(window.at<MVButton>(place::notePopup).normalImage, chosenNote.selectedImage);
    EXPECT_FALSE(window.at<DelayTimeKnob>(place::delayTime).isEnabled());

    window.clickOn({place::nowhere, place::gear});
    EXPECT_EQ(window.at<juce::Label>({190, 137}).getText(), "432.0");
    EXPECT_EQ(window.at<juce::Slider>({100, 195}).getValue(), 1.75);
    EXPECT_EQ(window.at<juce::Slider>({100, 253}).getValue(), 0.25);

    // The velocity curve sags below the diagonal, and the keymap's line falls to the right.
    EXPECT_GT(colourAt(window.at<CurveView>({190, 195}), 24, 23).getBlue(), 128);
    EXPECT_GT(colourAt(window.at<CurveView>({190, 253}), 42, 23).getBlue(), 128);

    // Nothing is left over from the state before: a new window looks just the same.
    window.reopen();
    // Compared as text, so a failure prints the area that differs.
    EXPECT_EQ(differenceOf(snapshotOf(*window.editor), restored).toString(), Bounds().toString());
}

TEST(EditorDisplay, ShowingOneStateDoesNotOverwriteTheNext)
{
    OpenWindow window;
    StateBlob first, second;
    first.settings.masterTuning = 420.0f;
    second.settings.masterTuning = 450.0f;

    window.show(first);
    window.restore(second);
    // A control that reports the first state's value late would do so here and write 420 over the
    // restored 450.
    deliverMessages();

    EXPECT_EQ(window.processor.settings.masterTuning, 450.0f);
}

TEST(EditorDisplay, TheShippedArchiveHasEveryPictureAndFont)
{
    const FactoryDataFolder folder;
    OpenWindow window;

    // Only the cabinets' pictures and the background's fonts are not asked for as the window opens.
    for (int cabinet = 0; cabinet < 10; ++cabinet)
    {
        window.processor.cabinetStage.selectedIndex = cabinet;
        window.at<CabSelector>(place::mono).showState();
    }
    snapshotOf(*window.editor);

    // Checked first, because a list of missing names says little about an archive that could not
    // be opened.
    ASSERT_TRUE(window.editor->getArchive().isValid());
    EXPECT_EQ(window.editor->getArchive().getMissingNames().joinIntoString(", "), "");
}

TEST(EditorDisplay, ATickRepaintsOnlyWhatHasChanged)
{
    OpenWindow window;
    window.show();
    // Attached after the state has been shown, so that the repaints of opening are not counted.
    auto& watcher = RepaintWatcher::attachTo(*window.editor);
    const auto repaintedByTick = [&]
    {
        window.tick();
        return watcher.take();
    };
    EXPECT_TRUE(repaintedByTick().isEmpty());

    window.processor.heldVelocities[60] = 1;
    const auto keys = repaintedByTick();
    // The area must cover the key and stay under 20 pixels wide, so the whole keyboard is not
    // drawn again for one note.
    EXPECT_TRUE(keys.contains({153, 12, 5, 23}) && keys.getWidth() < 20) << keys.toString();

    window.processor.outputPeaks[1] = 1.0f;
    // A peak of 1 is 0 dB and lights the whole meter. The exact bounds show that the other
    // channel's meter is left alone.
    EXPECT_EQ(repaintedByTick(), Bounds(997, 294, 4, 106));
    EXPECT_TRUE(repaintedByTick().isEmpty()); // 1 dB down, and the same lamps

    window.automate(Parameter::chorusBypass, 1.0f);
    // The whole card of the effect changes its look with the bypass.
    EXPECT_TRUE(repaintedByTick().contains({6, 426, 256, 146}));
}

TEST(EditorDisplay, TheKeyboardLightsTheHeldKeysAndKeepsBlackOnesDark)
{
    const FactoryDataFolder folder;
    OpenWindow window;
    auto& keyboard = window.at<PianoView>({100, 20});
    const auto picture = [&] { return window.editor->createComponentSnapshot(keyboard.getBounds()); };
    const auto atRest = picture();

    const auto holding = [&](int note)
    {
        // The note is released after the tick, so the picture still shows it lit, and the tick of
        // the next call puts it out. Each picture therefore has one held note at most.
        window.processor.heldVelocities[static_cast<size_t>(note)] = 1;
        window.tick();
        window.processor.heldVelocities[static_cast<size_t>(note)] = 0;
        return picture();
    };
    // Unlit keys are black, white or grey and so have no saturation; a lit key has a strong
    // colour.
    const auto isLit = [](const juce::Image& keys, int x, int y)
    { return keys.getPixelAt(x, y).getSaturation() > 0.5f && keys.getPixelAt(x, y).getBrightness() > 0.5f; };

    // Notes 23 and 97 lie just outside the keyboard and must change nothing. Note 96 is the last
    // key and reaches the right edge at 216.
    EXPECT_TRUE(differenceOf(holding(23), atRest).isEmpty());
    EXPECT_TRUE(differenceOf(holding(97), atRest).isEmpty());
    EXPECT_EQ(differenceOf(holding(96), atRest).getRight(), 216);
    EXPECT_TRUE(isLit(holding(61), 111, 10));

    const auto d = holding(62);
    EXPECT_TRUE(isLit(d, 113, 22));
    // The points checked are the black keys on either side of D, which overlap it at the top, and
    // the white C to its left.
    EXPECT_FALSE(isLit(d, 111, 10) || isLit(d, 115, 10) || isLit(d, 108, 22));
}

TEST(LevelMeter, JumpsToAPeakAndFallsOneDecibelATick)
{
    for (const auto& [peakDb, numLit] :
         {std::pair{-100.0f, 0}, {-99.8f, 1}, {-13.0f, 20}, {-2.0f, 25}, {0.0f, 26}})
    {
        // A new meter for each level, because one that has shown a higher peak falls by just 1 dB
        // a call.
        BlurrenMeters meter;
        meter.showPeak(peakDb);
        EXPECT_EQ(meter.countLitSegments(), numLit) << peakDb;
    }

    BlurrenMeters meter;
    meter.setSize(4, 106);
    // Empty images make the meter paint its lamps in plain colours, which the checks below rely
    // on.
    meter.setImages(4.0f, {}, {}, {}, {});
    meter.showPeak(0.0f);
    // The 26 lamps share 106 pixels, about 4 each. So y = 2 is the top lamp, and 22 and 26 are
    // neighbours on the border between yellow and green.
    EXPECT_EQ(colourAt(meter, 2, 2), juce::Colour(0xffff5555));
    EXPECT_EQ(colourAt(meter, 2, 22), juce::Colour(0xffaaee55));
    EXPECT_EQ(colourAt(meter, 2, 26), juce::Colour(0xff55dd55));

    int ticks = 0;
    for (; meter.countLitSegments() > 0; ++ticks)
        meter.showPeak(-100.0f);
    // One decibel a call from 0 dB takes 100 calls to reach -100, and the last lamp stays lit
    // until then, as -99.8 dB still lights it.
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(colourAt(meter, 2, 104), juce::Colour(0xff202020));
}

TEST(WidthSliderEx, ItsHandlesCrossOverBelowTheMiddle)
{
    WidthSliderEx slider;
    slider.setSize(88, 30);
    slider.setup(0, nullptr, {}, 8, 16, true);
    // Two colours tell the handles apart, so the test can see which is on which side.
    slider.setHandleImages(plainPicture(8, 16, red), plainPicture(8, 16, blue));

    struct Case
    {
        float value;
        int leftX, rightX;
    };
    // In the middle the handles touch, at 36 and 44, and at 1 they stand at the two ends. Below
    // the middle they pass each other: at 0.25 the left one is at 36 + 20 = 56 and the right one
    // at 44 - 20 = 24. At 0 they stop 4 pixels short of the ends.
    for (const auto& c : {Case{0.5f, 36, 44}, Case{1.0f, 0, 80}, Case{0.25f, 56, 24}, Case{0.0f, 76, 4}})
    {
        slider.setValue(c.value);
        EXPECT_EQ(extentOf(red, snapshotOf(slider)), Bounds(c.leftX, 7, 8, 16)) << c.value;
        EXPECT_EQ(extentOf(blue, snapshotOf(slider)), Bounds(c.rightX, 7, 8, 16)) << c.value;
    }
}

/** Two packs: "Red" has a backdrop and knobs, "Clear" only two strips and faders. */
class TwoPianos : public testing::Test
{
protected:
    struct Folder : ScratchDataFolder
    {
        Folder()
        {
            // Colours are written as alpha, red, green and blue, so this pack's main colour is
            // blue, easy to tell from its red backdrop.
            writeText("Pianos/a/index.json", R"({
                "Global": {"title": "Red", "imageLayer1": "red.png", "primary": "ff0000ff"},
                "Bass": {"front": "knob.png"}, "Output": {"front": "knob.png"}})");
            writePicture("a/red.png", 64, 36, red);
            writePicture("a/knob.png", 100, 100, white);

            // This pack has no backdrop, so anything red that is seen after choosing it is left
            // over from the other.
            writeText("Pianos/b/index.json", R"({
                "Global": {"title": "Clear", "imageLayer2": "strip.png", "imageLayer3": "strip.png",
                           "primary": "ffffffff"},
                "Bass": {"front": "handle.png", "back": "track.png", "type": "slider_vertical"},
                "Output": {"front": "handle.png", "back": "track.png", "type": "slider_horizontal"}})");
            writePicture("b/strip.png", 8, 6, lime);
            writePicture("b/handle.png", 60, 80, white);
            writePicture("b/track.png", 20, 100, black);
        }

        void writePicture(const juce::String& name, int width, int height, juce::Colour colour) const
        {
            write("Pianos/" + name, pngOf(plainPicture(width, height, colour)));
        }
    };

    juce::Colour colourOf(Place place)
    {
        // Draws a single pixel of the editor, which keeps the repeated checks during a fade cheap.
        return window.editor->createComponentSnapshot({place.x, place.y, 1, 1}).getPixelAt(0, 0);
    }

    /** Scaling a picture costs its colours a step or two. */
    bool shows(Place place, juce::Colour wanted)
    {
        const auto seen = colourOf(place);
        return std::abs(seen.getRed() - wanted.getRed()) + std::abs(seen.getGreen() - wanted.getGreen()) +
                   std::abs(seen.getBlue() - wanted.getBlue()) <
               8;
    }

    // Declared before the window, because members are built in this order and the packs must be on
    // disk when the window opens.
    Folder folder;
    OpenWindow window;
    // A place that shows the main colour of the chosen pack.
    static constexpr Place band{20, 350};
};

TEST_F(TwoPianos, ChoosingOneFadesToItsArtAndLeavesNothingOfTheOther)
{
    window.clickOn({place::pianoButton, place::pianoCell(1, 2)});
    // The fade needs messages to run, so directly after the click the old art is still there.
    EXPECT_TRUE(shows(place::nowhere, red));
    EXPECT_TRUE(shows(band, blue));

    std::vector<int> bandReds;
    // Runs the messages in slices of 5 ms until the band is white, giving up after 2000 turns.
    for (int i = 0; i < 2000 && colourOf(band) != white; ++i)
    {
        bandReds.push_back(colourOf(band).getRed());
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    }
    // From blue to white the red part rises from 0 to 255 and must not fall on the way. White
    // itself is not recorded, so a last value above 0 proves that a shade in between was seen.
    EXPECT_TRUE(std::ranges::is_sorted(bandReds) && bandReds.back() > 0);

    EXPECT_TRUE(shows(place::nowhere, black));
    EXPECT_TRUE(shows({500, 574}, lime));
    EXPECT_TRUE(shows({1022, 100}, lime));
    // Pictures are drawn at half size, so the strip of 8 pixels covers the last 4 columns, from
    // 1020 on, and leaves this one black.
    EXPECT_TRUE(shows({1018, 100}, black));
}

TEST_F(TwoPianos, EachBringsItsOwnControlsWhichStayUnderAnOpenPopup)
{
    auto state = OpenWindow::middlingState();
    EXPECT_EQ(window.at<MVImageKnob>(place::bass).getBounds(), Bounds(396, 316, 50, 50));

    // The settings popup stays open while the piano changes underneath.
    window.clickOn({place::gear});
    // A pack is identified by the hash of its title.
    state.pianoId = juce::String("Clear").hashCode();
    state.parameters[indexOf(Parameter::bass)] = 0.25f;
    window.show(state);
    // The lookup throws when the component found at that place is of another type, so the new
    // controls must have gone in below the popup.
    EXPECT_NO_THROW(window.at<MVPlateView>(place::bass));

    window.clickOn({place::nowhere});
    const auto &bass = window.at<MVSlider>(place::bass), &output = window.at<MVSlider>(place::output);
    // Half of the handle's 60 by 80 pixels: the upright slider is 30 wide, and the level one below
    // is 40 high.
    EXPECT_EQ(bass.getBounds(), Bounds(396, 316, 30, 90));
    EXPECT_EQ(bass.getValue(), 0.25f);
    EXPECT_EQ(output.getBounds(), Bounds(884, 306, 50, 40));
    EXPECT_TRUE(output.horizontal && !bass.horizontal);
}

} // namespace
} // namespace velvane::test
