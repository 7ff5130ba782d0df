/*
 * Checks browsing: what the bar and the two lists show, which clicks and arrows load a preset, and
 * how open windows follow changes in the folders. A test writes files, opens the window, works it
 * through the fixture and compares names, list texts and bass values, the bass telling whether a
 * sound was really loaded. Whether a file is written before or after openWindow() matters, since
 * later changes have to be noticed by a new listing. One derived fixture swaps in a controller of
 * its own to send it messages, and the last tests compare snapshots pixel by pixel.
 */
#include "editor/presets/BrowserFixture.h"
#include "support/BuildFiles.h"
#include "support/Components.h"
#include "support/Mouse.h"
#include "support/Pictures.h"

namespace velvane::test
{
namespace
{

TEST_F(PresetBrowser, OpensOnTheCurrentPresetAndClosesOnceARowHasLoaded)
{
    openWindow();
    EXPECT_EQ(barText(), "Vintage Clean");
    ASSERT_EQ(view(), nullptr);

    openBrowser();
    EXPECT_EQ(banks(), "[Standard], Ballad, User Presets");
    EXPECT_EQ(presets(), "[Vintage Clean], Bright");

    // Moves the bass away from the preset's 0.125, so that loading Vintage Clean again would show.
    setBass(1.0f);
    clickOn(row("Vintage Clean"));
    EXPECT_EQ(bass(), 1.0f) << "the selected row takes no click";

    // A click on a bank only lists it. Slow has no brackets because the current preset is still
    // Vintage Clean, in the other bank.
    clickOn(row("Ballad"));
    EXPECT_EQ(banks(), "Standard, [Ballad], User Presets");
    EXPECT_EQ(presets(), "Slow");

    clickOn(row("Slow"));
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(barText(), "Slow");
    EXPECT_EQ(bass(), 0.375f);
}

TEST_F(PresetBrowser, ClosesOnAClickOnItsShadowOrBeyond)
{
    openWindow();

    // Points are relative to the browser's corner, and true means that the click closes it. They
    // straddle the edges by one pixel: x = 11 and 438 keep it open while 10 and 439 close it, and
    // y = 298 keeps it open while 299 closes it.
    const std::pair<juce::Point<int>, bool> closes[] = {{{11, 150}, false}, {{438, 298}, false},
                                                        {{10, 150}, true},  {{439, 150}, true},
                                                        {{225, 299}, true}, {{-200, 400}, true}};
    for (const auto& [point, expected] : closes)
    {
        // An earlier point may have closed the browser, and view() has to be there for its
        // position.
        if (view() == nullptr)
            openBrowser();
        click(*window, view()->getPosition() + point);
        EXPECT_EQ(view() == nullptr, expected) << point.toString();
    }
}

TEST_F(PresetBrowser, StepsAcrossBanksAndStopsAtBothEnds)
{
    addPreset("User Presets/Mine", 0.5f);
    openWindow();
    EXPECT_FALSE(button("Previous")->isActive());

    // The first step and the second "Next" on Mine run into the ends: name and bass have to stay
    // as they were.
    const std::tuple<const char*, const char*, float> steps[] = {{"Previous", "Vintage Clean", 0.125f},
                                                                 {"Next", "Bright", 0.25f},
                                                                 {"Next", "Slow", 0.375f},
                                                                 {"Next", "Mine", 0.5f},
                                                                 {"Next", "Mine", 0.5f},
                                                                 {"Previous", "Slow", 0.375f},
                                                                 {"Previous", "Bright", 0.25f}};
    for (const auto& [arrow, name, expectedBass] : steps)
    {
        press(arrow);
        EXPECT_EQ(barText(), name);
        EXPECT_EQ(bass(), expectedBass) << name;
        EXPECT_EQ(button("Next")->isActive(), barText() != "Mine");
    }

    // The last steps went back from Mine over Slow to Bright, so the browser has to open on
    // Standard, not on the bank it left.
    openBrowser();
    EXPECT_EQ(presets(), "Vintage Clean, [Bright]");
}

TEST_F(PresetBrowser, StepsPastAPresetThatHasGoneButNotPastAnEmptyBank)
{
    data.file("Factory Presets/03_Nothing").createDirectory();
    addPreset("User Presets/Mine", 0.5f);
    openWindow();
    // Deleted after the window has made its list, so the first "Next" still leads to Bright, fails
    // to load it and leaves the bass at 0.125.
    presetFile("Factory Presets/01_Standard/02_Bright").deleteFile();

    press("Next");
    EXPECT_EQ(bass(), 0.125f);
    press("Next");
    // Ballad holds only Slow and the bank after it is empty, so this further step must not reach
    // Mine.
    press("Next");
    EXPECT_EQ(barText(), "Slow");

    openBrowser();
    clickOn(row("User Presets"));
    clickOn(row("Mine"));
    // The empty bank stops the arrows from the other side too.
    press("Previous");
    EXPECT_EQ(barText(), "Mine");
}

TEST_F(PresetBrowser, TakesNeitherAScrollNorAReleaseElsewhereForAClick)
{
    // Twenty more banks make the list long enough to scroll.
    for (int i = 10; i < 30; ++i)
        addPreset("Factory Presets/" + juce::String(i) + "_Bank " + juce::String(i) + "/01_One", 0.5f);
    openWindow();

    // The release comes 40 pixels below the press, off the button, so it must not step; likewise
    // the bar must not open the browser.
    Mouse(*button("Next")).down().dragBy(0, 40).up();
    Mouse(bar()).down().dragBy(0, 40).up();
    EXPECT_EQ(barText(), "Vintage Clean");
    EXPECT_EQ(view(), nullptr);

    openBrowser();
    auto& bankScroller = scroller(PMList::Kind::banks);
    // Scrolls the list between press and release, while the mouse itself stays put. A shift of 2
    // pixels makes it a scroll, and a shift of 1 still counts as a click.
    const auto clickWhileScrolling = [&](int distance)
    {
        bankScroller.setViewPosition(0, 200);
        Mouse mouse(row("Bank 20"));
        mouse.down();
        bankScroller.setViewPosition(0, 200 + distance);
        mouse.up();
    };

    clickWhileScrolling(2);
    EXPECT_EQ(presets(), "[Vintage Clean], Bright");

    clickWhileScrolling(1);
    EXPECT_EQ(presets(), "One");
    // 200 plus the one pixel scrolled: choosing a bank must not send its list back to the top.
    EXPECT_EQ(bankScroller.getViewPositionY(), 201) << "the bank list stays where it was";
}

TEST_F(PresetBrowser, KeepsItsPlaceInALongBankUntilAnotherIsShown)
{
    for (int i = 10; i < 30; ++i)
        addPreset("User Presets/Take " + juce::String(i), 0.5f);
    openWindow();
    openBrowser();
    clickOn(row("User Presets"));

    // This reference is used again after the browser has closed and reopened, so the test relies
    // on the scroller outliving both.
    auto& presetScroller = scroller(PMList::Kind::presets);
    presetScroller.setViewPosition(0, 200);
    clickOn(row("Take 20"));
    openBrowser();
    EXPECT_EQ(barText(), "Take 20");
    EXPECT_EQ(presetScroller.getViewPositionY(), 200);

    // Another bank starts at the top, and its single row needs no scroll bar.
    clickOn(row("Ballad"));
    EXPECT_EQ(presetScroller.getViewPositionY(), 0);
    EXPECT_FALSE(presetScroller.getVerticalScrollBar().isVisible());
}

TEST_F(PresetBrowser, ListsWhatCameAndWentMeanwhileWheneverItOpens)
{
    openWindow();
    addPreset("User Presets/By Hand", 0.5f);
    // A folder inside User Presets is a bank of its own, listed before User Presets, which itself
    // shows only the files lying directly in it.
    addPreset("User Presets/01_Live/01_Opener", 0.5f);
    presetFile("Factory Presets/01_Standard/02_Bright").deleteFile();

    openBrowser();
    EXPECT_EQ(banks(), "[Standard], Ballad, Live, User Presets");
    EXPECT_EQ(presets(), "[Vintage Clean]");
    clickOn(row("User Presets"));
    EXPECT_EQ(presets(), "By Hand");
}

TEST_F(PresetBrowser, ListsWhatIsAddedOrRemovedByHandWhileItIsOpenAndLooksAtNothingOnceClosed)
{
    addPreset("User Presets/01_Live/01_Opener", 0.5f);
    addPreset("User Presets/Zed", 0.625f);
    openWindow();
    openBrowser();
    clickOn(row("User Presets"));

    // Each in another folder: the user's, a bank's, the user's for its banks and the factory's.
    const std::tuple<const char*, const char*, std::function<void()>, const char*> changes[] = {
        {"a preset added", "", [&] { addPreset("User Presets/By Hand", 0.5f); },
         "Standard, Ballad, Live, [User Presets]: By Hand, Zed"},
        {"a preset removed", "", [&] { presetFile("User Presets/Zed").deleteFile(); },
         "Standard, Ballad, Live, [User Presets]: By Hand"},
        {"a preset added to a bank", "Live", [&] { addPreset("User Presets/01_Live/02_Encore", 0.5f); },
         "Standard, Ballad, [Live], User Presets: Opener, Encore"},
        {"a bank added", "", [&] { addPreset("User Presets/02_More/01_Late", 0.5f); },
         "Standard, Ballad, [Live], More, User Presets: Opener, Encore"},
        {"a factory bank added", "", [&] { addPreset("Factory Presets/03_Dream/01_Haze", 0.5f); },
         "Standard, Ballad, Dream, [Live], More, User Presets: Opener, Encore"},
    };
    // The changes add up, so each expected text includes the earlier ones. An empty second entry
    // leaves the selected bank alone: Live stays selected through the last two changes, although
    // banks come in around it.
    for (const auto& [change, shown, make, listed] : changes)
    {
        if (*shown != 0)
            clickOn(row(shown));
        make();
        EXPECT_TRUE(showsTheFolders()) << change;
        EXPECT_EQ(banks() + ": " + presets(), listed) << change;
    }

    // Nothing changes, and then the browser is closed: it lists nothing afresh, and it looks at nothing.
    const auto listingsWithin = [this](int milliseconds)
    {
        // Counts listings rather than comparing the rows, which would look the same after a
        // needless new listing.
        const int before = processor->presetLibrary.getListingCount();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(milliseconds);
        return processor->presetLibrary.getListingCount() - before;
    };
    EXPECT_EQ(listingsWithin(1500), 0);
    // The window's corner lies outside the browser, so this click closes it. The file added next
    // must cause no listing until the browser opens again.
    click(*window, {0, 0});
    addPreset("User Presets/Closed", 0.5f);
    EXPECT_EQ(listingsWithin(1500), 0);
    openBrowser();
    clickOn(row("User Presets"));
    EXPECT_EQ(presets(), "By Hand, Closed");
}

TEST_F(PresetBrowser, SaysSoWhenAListedPresetHasGoneAndListsItNoMore)
{
    openWindow();
    openBrowser();
    // The row is clicked before any messages run, so the open browser still lists the deleted
    // preset.
    presetFile("Factory Presets/01_Standard/02_Bright").deleteFile();
    clickOn(row("Bright"));
    EXPECT_NE(view(), nullptr);
    EXPECT_EQ(notice(), "Bright could not be loaded.");
    EXPECT_EQ(presets(), "[Vintage Clean]");
    EXPECT_EQ(bass(), 0.125f);

    // The arrows step on regardless, and the notice shows below the bar.
    click(*window, {0, 0});
    presetFile("Factory Presets/02_Ballad/01_Slow").deleteFile();
    press("Next");
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(notice(), "Slow could not be loaded.");
    EXPECT_EQ(bass(), 0.125f);
    // The bar now stands on the missing Slow: its preset is invalid, and nothing follows it, since
    // Ballad was the last bank with a preset.
    EXPECT_FALSE(bar().getPreset().valid || button("Next")->isActive());
    // Bright went earlier, so the nearest preset before Slow's place is Vintage Clean.
    press("Previous");
    EXPECT_EQ(barText(), "Vintage Clean");
}

TEST_F(PresetBrowser, StepsFromWhereTheCurrentPresetStoodOnceItIsDeleted)
{
    addPreset("User Presets/First", 0.5f);
    addPreset("User Presets/Second", 0.625f);
    addPreset("User Presets/Third", 0.75f);
    openWindow();

    const auto deleteCurrent = [&](const char* name)
    {
        openBrowser();
        clickOn(row("User Presets"));
        clickOn(row(name));
        // Loading a preset closes the browser, and its row is needed again for the delete button.
        if (view() == nullptr)
            openBrowser();
        // Searching within the row picks this preset's own button, as other rows may have one too.
        press("Delete", &row(name));
        press("Confirm");
        click(*window, {0, 0});
        // The bar keeps the deleted preset's name but marks it invalid. The arrows then go on from
        // the place it had.
        EXPECT_EQ(barText(), name);
        EXPECT_FALSE(bar().getPreset().valid);
    };

    // Second stood between First and Third, so "Next" gives Third, neither skipping it nor
    // starting over.
    deleteCurrent("Second");
    press("Next");
    EXPECT_EQ(barText(), "Third");
    EXPECT_EQ(bass(), 0.75f);

    // Third was the last, so nothing follows its place, and with Second gone too "Previous" leads
    // to First.
    deleteCurrent("Third");
    EXPECT_FALSE(button("Next")->isActive());
    press("Previous");
    EXPECT_EQ(barText(), "First");
    EXPECT_EQ(bass(), 0.5f);
}

TEST_F(PresetBrowser, EveryOpenWindowListsWhatAnotherSavesOrDeletes)
{
    openWindow();
    // Leaves the second window's browser open on User Presets, so that the save in the first
    // window has to reach a list already on show.
    inAnotherWindow(
        [&]
        {
            openBrowser();
            clickOn(row("User Presets"));
        });

    openBrowser();
    saveAs("Mine");
    inAnotherWindow(
        [&]
        {
            ASSERT_TRUE(showsTheFolders());
            EXPECT_EQ(presets(), "Mine");
            click(*window, {0, 0});
            // From Vintage Clean the three steps go over Bright and Slow to Mine, so the arrows
            // know the new preset as well as the list does.
            for (int i = 0; i < 3; ++i)
                press("Next");
            EXPECT_EQ(barText(), "Mine");
            openBrowser();
        });

    press("Delete", &row("Mine"));
    press("Confirm");
    inAnotherWindow(
        [&]
        {
            ASSERT_TRUE(showsTheFolders());
            EXPECT_EQ(presets(), "");
            EXPECT_EQ(banks(), "Standard, Ballad, [User Presets]");
            // Mine was this window's current preset, and its deletion in the other window has to
            // invalidate it here.
            EXPECT_FALSE(bar().getPreset().valid);
        });
}

TEST_F(PresetBrowser, AQuestionOrANameLeftOpenMeansWhatItDidAfterAnotherWindowSaves)
{
    // Each save in this window moves what the other window lists: a preset before Zed, a bank before the
    // user's own folder.
    addPreset("User Presets/Zed", 0.5f);
    addPreset("User Presets/Zest", 0.625f);
    openWindow();
    inAnotherWindow(
        [&]
        {
            openBrowser();
            clickOn(row("User Presets"));
            press("Delete", &row("Zed"));
        });

    addPreset("User Presets/01_Live/01_Opener", 0.5f);
    openBrowser();
    // Alpha sorts before Zed and moves it from the first row to the second. A question that
    // remembered the row number would now delete Alpha.
    saveAs("Alpha");
    inAnotherWindow(
        [&]
        {
            ASSERT_TRUE(showsTheFolders());
            press("Confirm");
            EXPECT_EQ(presets(), "Alpha, Zest");
            press("Save As");
            typeName("Beta");
        });

    // The new bank moves User Presets from fifth to fourth from the end of nothing: it goes from
    // index 3 to index 4, so a name panel that remembered the index would save Beta into More.
    addPreset("User Presets/02_More/01_Encore", 0.5f);
    saveAs("Aardvark");
    inAnotherWindow(
        [&]
        {
            ASSERT_TRUE(showsTheFolders());
            press("Save");
        });
    // Beta has to lie directly in User Presets, and of the two older presets only Zed, which the
    // question named, may be gone.
    EXPECT_TRUE(presetFile("User Presets/Beta").exists());
    EXPECT_TRUE(presetFile("User Presets/Zest").exists());
    EXPECT_FALSE(presetFile("User Presets/Zed").exists());
}

TEST_F(PresetBrowser, ARestoredProjectFindsAPresetSavedSinceTheListWasMade)
{
    openWindow();
    addPreset("User Presets/Later", 0.5f);

    StateBlob state;
    state.parameters[static_cast<size_t>(Parameter::bass)] = 0.5f;
    // A state names its preset by the hashes of the bank's and the preset's names. Later is not in
    // the list made at opening, so finding it takes a new listing.
    state.currentPreset =
        PresetHashes{juce::String("User Presets").hashCode(), juce::String("Later").hashCode()};
    juce::MemoryBlock bytes;
    state.appendTo(bytes);
    processor->setStateInformation(bytes.getData(), static_cast<int>(bytes.getSize()));
    deliverMessages();

    EXPECT_EQ(barText(), "Later");
    EXPECT_TRUE(bar().getPreset().valid);
    // Later has to have a place in the order as well as a name: the preset before it is Slow, at
    // the end of the factory banks.
    press("Previous");
    EXPECT_EQ(barText(), "Slow");
}

TEST_F(PresetBrowser, ShowsNamesInEveryScriptThatTheSystemHasAFaceFor)
{
    // Greek, and as many characters that no face has, which are drawn as boxes alike. The bar has the font
    // of the window's art, and the lists have the browser's own.
    const juce::String greek(juce::CharPointer_UTF8("\xce\x92\xce\xb1\xce\xb8\xcf\x8d"));
    const juce::String privateUse(juce::CharPointer_UTF8("\xee\x80\x80\xee\x80\x81\xee\x80\x82\xee\x80\x83"));
    addPreset("User Presets/" + greek, 0.5f);
    addPreset("User Presets/" + privateUse, 0.625f);
    juce::MemoryBlock art;
    ASSERT_TRUE(factoryData().getChildFile("appdata/Assets.mva").loadFileAsData(art));
    // The scratch folder has no art of its own, and without this copy the bar would not be drawn
    // with the art's font.
    data.write("appdata/Assets.mva", art);
    openWindow();
    openBrowser();
    clickOn(row("User Presets"));
    // If no face were found for the Greek, both rows would show the same four boxes and their
    // pixels would match.
    EXPECT_FALSE(haveSamePixels(snapshotOf(row(greek)), snapshotOf(row(privateUse))));

    std::vector<juce::Image> bars; // between the arrows, one of which leads nowhere from the last preset
    for (const auto& name : {greek, privateUse})
    {
        if (view() == nullptr)
            openBrowser();
        clickOn(row(name));
        ASSERT_EQ(barText(), name.toStdString());
        // Cutting the bar's height off either side removes the arrows, whose look depends on the
        // place in the list, so that only the name can differ.
        bars.push_back(
            snapshotOf(bar()).getClippedImage(bar().getLocalBounds().reduced(bar().getHeight(), 0)));
    }
    EXPECT_FALSE(haveSamePixels(bars[0], bars[1]));
}

/** Nothing in the plug-in sends messages, so these tests hold a controller of their own. */
class PresetMessages : public PresetBrowser, public PresetManagerController::PresetDataProvider
{
protected:
    PresetMessages()
    {
        openWindow();
        // Needs the processor's library, which exists only after openWindow(); hence the optional,
        // filled here.
        controller.emplace(*this, processor->presetLibrary, PresetBrowserStyle());
        controller->getView().setSize(450, 310);

        // bar() returns the first reveal button in the window, so the window's own has to go
        // before the controller's is added. From here on bar() and openBrowser() work on this
        // controller.
        window->removeChildComponent(&bar());
        window->addAndMakeVisible(controller->getView().getRevealButton());
        bar().setSize(260, 40);
        openBrowser();
    }

    juce::MemoryBlock getPresetData() override { return state(); }
    juce::Component* getComponent() override { return window.get(); }

    void setPresetData(const void* bytes, size_t size) override
    {
        processor->restoreState(bytes, static_cast<int>(size), true);
    }

    void presetLoaded(int bankNameHash, int presetNameHash) override
    {
        // Keeps the hashes that the controller reports, for a test to compare.
        loaded = {bankNameHash, presetNameHash};
    }

    void send(const juce::String& message) { controller->presetChangeReceived(message.toRawUTF8()); }

    // Members of a derived class are destroyed before those of its base, so the controller goes
    // while the processor and window it uses still exist.
    std::optional<PresetManagerController> controller;
    std::pair<int, int> loaded;
};

TEST_F(PresetMessages, RescanEverythingOrTheLastBank)
{
    addPreset("Factory Presets/00_Early/01_First", 0.5f);
    // Lists everything afresh: the new bank comes first, while the selected bank and the current
    // preset stay the same.
    send("p");
    EXPECT_EQ(banks(), "Early, [Standard], Ballad, User Presets");
    EXPECT_EQ(barText(), "Vintage Clean");
    EXPECT_TRUE(bar().getPreset().valid);

    addPreset("Factory Presets/09_Late/01_Last", 0.5f);
    addPreset("User Presets/Mine", 0.5f);
    // Lists only the last bank afresh and selects it: Mine appears, but the factory bank Late,
    // added at the same time, does not.
    send("r");
    EXPECT_EQ(banks(), "Early, Standard, Ballad, [User Presets]");
    EXPECT_EQ(presets(), "Mine");

    clickOn(row("Mine"));
    EXPECT_EQ(loaded, std::pair(juce::String("User Presets").hashCode(), juce::String("Mine").hashCode()));
}

TEST_F(PresetMessages, ApplyAPresetInBase64AndIgnoreAnythingElse)
{
    const auto file = presetFileWith(0.75f);
    const auto text = juce::Base64::toBase64(file.getData(), file.getSize());

    // Near misses for each stage: "pp" is not the command "p", "pppp" is valid Base64 but no
    // preset, and dropping 8 characters leaves whole groups of four that decode to a preset cut
    // short.
    for (const auto& other : juce::StringArray{"", "pp", "pppp", "not Base64!", text.dropLastCharacters(8)})
    {
        send(other);
        EXPECT_EQ(barText(), "Vintage Clean") << other;
        EXPECT_EQ(bass(), 0.125f) << other;
    }

    send(text);
    EXPECT_EQ(bass(), 0.75f);
    EXPECT_EQ(barText(), "** Imported **");
    // The imported sound belongs to no row, so neither preset has brackets.
    EXPECT_EQ(presets(), "Vintage Clean, Bright");
}

TEST_F(PresetBrowser, DimsTheNameOnTheBarWhileItIsPressed)
{
    openWindow();
    const auto resting = snapshotOf(bar());
    bar().pressed = true;
    const auto pressed = snapshotOf(bar());
    bar().pressed = false;
    // Clearing the name and taking a third snapshot gives the bare bar, which is subtracted from
    // the other two to leave the name's own share.
    auto unnamed = bar().getPreset();
    unnamed.name.clear();
    bar().setPreset(unnamed);
    const auto background = snapshotOf(bar());

    // The bar has no picture here: where the name covers it most, the pressed one has 70 % of its opacity.
    const auto opacity = [](const juce::Image& picture, int x, int y)
    { return static_cast<double>(picture.getPixelAt(x, y).getFloatAlpha()); };
    // Finds the pixel where the name changes the opacity most, and notes how much the pressed name
    // changes it at that same pixel. The sign is kept, so the ratio also holds if the name lowers
    // the opacity.
    double strongest = 0.0, dimmed = 0.0;
    for (int y = 0; y < resting.getHeight(); ++y)
        for (int x = 0; x < resting.getWidth(); ++x)
            if (const double contrast = opacity(resting, x, y) - opacity(background, x, y);
                std::abs(contrast) > std::abs(strongest))
            {
                strongest = contrast;
                dimmed = opacity(pressed, x, y) - opacity(background, x, y);
            }

    // Makes sure that the name was drawn nearly solid somewhere; a faint pixel would make the
    // ratio below meaningless. With a strongest change of 1.0, the pressed one has to lie between
    // 0.68 and 0.72.
    ASSERT_GT(std::abs(strongest), 0.9);
    EXPECT_NEAR(dimmed / strongest, 0.7, 0.02);
}

TEST_F(PresetBrowser, GivesEachButtonItsPlaceAndAPictureForBeingPressed)
{
    addPreset("User Presets/Mine", 0.5f);
    openWindow();
    openBrowser();
    clickOn(row("User Presets"));

    const auto expectButton = [&](const juce::String& name, const juce::String& boundsInParent)
    {
        // Takes the frontmost button of that name, so the same call checks the buttons of a panel
        // once it is open. Bounds are "x y width height" within the button's parent.
        auto& found = *button(name);
        EXPECT_EQ(found.getBounds().toString(), boundsInParent) << name;

        const auto resting = snapshotOf(found);
        Mouse mouse(found);
        mouse.down();
        const auto pressed = snapshotOf(found);
        // Releasing 100 pixels below keeps the button from acting, so the browser stays as it is
        // for the next check.
        mouse.dragBy(0, 100).up();

        const int x = found.getWidth() / 2, y = 4;
        EXPECT_TRUE(pressed.getPixelAt(x, y).isOpaque()) << name;
        EXPECT_NE(pressed.getPixelAt(x, y), resting.getPixelAt(x, y)) << name;
    };

    expectButton("Save", "0 0 53 24");
    expectButton("Save As", "61 0 72 24");
    expectButton("Import", "269 0 60 24");
    expectButton("Export", "337 0 68 24");
    expectButton("Delete", "196 0 20 24");

    press("Delete");
    expectButton("Cancel", "221 168 48 24");
    expectButton("Confirm", "279 168 48 24");
    press("Cancel");

    press("Save As");
    EXPECT_EQ(nameField()->getBounds().toString(), "112 132 200 24");
    expectButton("Cancel", "200 161 48 24");
    // With the panel open, "Save" is the panel's button, no longer the one checked at 0 0.
    expectButton("Save", "256 161 56 24");
    // A preset called Mine exists already, so the panel's button turns from "Save" into
    // "Overwrite" in the same place.
    typeName("Mine");
    expectButton("Overwrite", "256 161 56 24");
}

} // namespace
} // namespace velvane::test
