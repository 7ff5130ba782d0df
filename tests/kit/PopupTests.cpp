/*
 * Checks what opens above a window: popups, lists, the zoom menu and tooltips. The fixture
 * supplies a bare window of 400 by 300 and acts as delegate for popups and lists, adding each call
 * to a log string. Tests open something, click at window coordinates, then compare the log, the
 * window's children and the painted areas. The tooltip is moved on by calling its timer by hand,
 * so no test has to wait.
 */
#include "kit/MVTooltip.h"
#include "kit/MVWindowZoom.h"
#include "support/Mouse.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;
using juce::Colours::blue, juce::Colours::lime, juce::Colours::red;
using Area = juce::Rectangle<int>;

// Popup, List and Tooltip are other names for this fixture, so that the tests are reported in
// groups.
class InAWindow : public testing::Test, public MVPopupView::Delegate, public MVList::Delegate
{
protected:
    InAWindow()
    {
        window.setSize(400, 300);
        window.setVisible(true);
    }

    void popupClosed(MVPopupView*) override { log += "closed;"; }
    void listClosed(MVList*) override { log += "list closed;"; }
    void listItemSelected(MVList*, MVListItem* item) override { log += std::to_string(item->value) + ";"; }

    // An item's value is 100 plus its index, so "101;" in the log means the second item and cannot
    // be mistaken for an index.
    static void fill(MVList& list, const juce::StringArray& texts)
    {
        const ListItemStyle style(TextStyle(red, 12.0f, {}));
        for (const auto& text : texts)
            list.addItem(std::make_unique<MVListItem>(text, style, 100 + list.getNumItems()));
        list.attachItems();
    }

    Area areaOf(const juce::Component& component) const
    {
        return window.getLocalArea(&component, component.getLocalBounds());
    }

    juce::Component window;
    std::string log;
};

using Popup = InAWindow;

TEST_F(Popup, DimsItsHostAndClosesOnAClickOutside)
{
    MVPopupView popup;
    popup.setup(&window, {}, this, blue, red);
    popup.setBounds(100, 50, 80, 60);
    // Hiding before the first show must be harmless and must not be reported, as the empty log
    // below confirms.
    popup.hide();
    popup.show();
    EXPECT_EQ(extentOf(red, snapshotOf(window)), popup.getBounds());
    EXPECT_EQ(extentOf(blue, snapshotOf(window)), window.getLocalBounds());

    // Lies inside the popup's area, from 100 to 180 across, so it must stay open.
    click(window, {110, 60});
    EXPECT_EQ(log, "");

    // The last pixel of the window: the dimmed area has to catch clicks right up to the edge.
    click(window, {399, 299});
    EXPECT_EQ(log, "closed;");
    // Both the popup and whatever dimmed the window must be taken out again, or the window would
    // stay blocked.
    EXPECT_EQ(window.getNumChildComponents(), 0);
}

TEST_F(Popup, StretchesTheEdgesOfItsFrameButNotTheCorners)
{
    // Nine colours: three bands each way, of which the middle ones are just wide enough for the slices.
    const auto colourOf = [](int column, int row)
    { return juce::Colour(static_cast<juce::uint8>(100 * column), static_cast<juce::uint8>(100 * row), 0); };
    // Splits the 40 pixels into 18, 4 and 18.
    const auto bandOf = [](int pixel) { return pixel < 18 ? 0 : pixel < 22 ? 1 : 2; };

    juce::Image frame(juce::Image::ARGB, 40, 40, false);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            frame.setPixelAt(x, y, colourOf(bandOf(x), bandOf(y)));

    MVPopupView popup;
    popup.setup(&window, frame, nullptr, {}, blue);
    popup.show();
    // Resized while it is showing, so the frame has to follow the new size.
    popup.setSize(100, 60);

    const auto picture = snapshotOf(popup);
    // The frame is drawn at half size: the corners shrink from 18 to 9 pixels, and the middle
    // bands fill the 82 and 42 pixels that remain. Colours must match exactly, so a slice that
    // reached into the next band would fail.
    const juce::Range<int> columns[] = {{0, 9}, {9, 91}, {91, 100}}, rows[] = {{0, 9}, {9, 51}, {51, 60}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(extentOf(colourOf(column, row), picture),
                      Area(columns[column].getStart(), rows[row].getStart(), columns[column].getLength(),
                           rows[row].getLength()));
}

using List = InAWindow;

TEST_F(List, OpensFromItsButtonAndReportsOnlyANewChoice)
{
    MVListButton button;
    button.setBounds(0, 0, 80, 20);
    window.addAndMakeVisible(button);

    MVList list;
    list.setup({.button = &button}, &window, this);
    fill(list, {"Hall", "Plate", "Room"});
    // The button may show another text than the item itself. Being disabled stops clicks on this
    // item, but not a selection made by code.
    list.getItem(2).buttonText = "R";
    list.getItem(2).setEnabled(false);
    list.setBounds(100, 100, 90, 70);
    list.setSelectedIndex(0);
    EXPECT_EQ(button.text, "Hall");

    click(window, {10, 10});
    // The rows are 20 apart. The first click hits the item already selected, the second makes a
    // new choice, the third repeats it, and the last hits the disabled item, so just one is
    // logged.
    for (const int y : {110, 130, 130, 150})
        click(window, {120, y});
    EXPECT_EQ(button.text, "Plate");

    // The list stays open after a choice; a second click on its button is what closes it.
    click(window, {10, 10});
    EXPECT_EQ(log, "101;list closed;");
    EXPECT_EQ(list.getParentComponent(), nullptr);

    list.setSelectedIndex(2);
    // An index past the end clears the selection, but the button keeps the text it had.
    list.setSelectedIndex(3);
    EXPECT_EQ(list.getSelectedIndex(), -1);
    EXPECT_EQ(button.text, "R");
}

TEST_F(List, ShowsTheIconOfItsChoiceOnTheButton)
{
    MVListButton button;
    button.setStyle({.iconScale = 0.5f,
                     .iconOffset = {-3.0f, 1.0f},
                     .showIcon = true,
                     .iconPlacement = IconPlacement::right});
    button.setSize(80, 20);

    FullList list;
    list.setup({.button = &button}, &window, this);
    list.addItem(std::make_unique<MVListItem>(
        "", ListItemStyle(TextStyle({}, 12.0f, {}), plainPicture(8, 8, lime), 16.0f, 8.0f, 4.0f), 0));
    fill(list, {""});
    list.setSize(100, 40);
    // The icon keeps a margin of 4 on the right, 100 - 16 - 4 = 80, and is centred in a row of 20,
    // (20 - 8) / 2 = 6.
    EXPECT_EQ(extentOf(lime, snapshotOf(list)), Area(80, 6, 16, 8));

    list.setSelectedIndex(0);
    // The second item has no icon, so the button goes on showing the one from the item before.
    list.setSelectedIndex(1);
    // The scale is a share of the button's height: 0.5 * 20 = 10 high and, in the icon's
    // proportion of 16 to 8, 20 wide. The offset then gives x = 80 - 20 - 3 = 57 and y = 5 + 1 =
    // 6.
    EXPECT_EQ(extentOf(lime, snapshotOf(button)), Area(57, 6, 20, 10));
}

TEST_F(List, FillsItsColumnsRowByRowAtAnyWidth)
{
    FullList list;
    list.setup({.rowHeight = 24.9f, .columns = 6}, &window, this);
    fill(list, {"a", "b", "c", "d", "e", "f", "g"});

    // Most of these widths do not divide by 6; at 100 each column gets 16 and 4 are left over.
    // Rounding must not push the sixth item into the second row or the seventh out of the first
    // column.
    for (int width = 100; width < 120; ++width)
    {
        list.setSize(width, 48);
        EXPECT_EQ(list.getItem(5).getY(), 0);
        EXPECT_EQ(list.getItem(6).getBounds(), Area(0, 24, width / 6, 24));
    }
}

TEST_F(List, ScrollsInsideItsFrameAndTakesNoScrollForAClick)
{
    MVList list;
    list.setup({.rowHeight = 40.0f,
                .scrollbar = {.thumbColour = lime},
                .columns = 2,
                .hGap = 5.0f,
                .vGap = 3.0f,
                .scrollable = true},
               &window, this);
    fill(list, {"a", "b", "c"});
    list.setSize(124, 80);
    list.show();

    // The frame takes 5 on each side. The second column starts at 5 + 50 + 5 = 60, and the second
    // row at 5 + 40 + 3 = 48.
    EXPECT_EQ(areaOf(list.getItem(1)), Area(60, 5, 50, 40));
    EXPECT_EQ(areaOf(list.getItem(2)), Area(5, 48, 50, 40));
    // The content is 40 + 3 + 40 = 83 high, more than the 70 visible inside the frame, so it can
    // scroll.
    EXPECT_EQ(list.getItem(2).getParentHeight(), 83);
    EXPECT_TRUE(Area(114, 5, 5, 70).contains(extentOf(lime, snapshotOf(list)).getCentre()));

    auto& view = *list.getItem(0).findParentComponentOfClass<juce::Viewport>();
    // The first press sees the view move from 0 to 2 and is taken for scrolling. The second sees
    // it move from 2 to 3, and a single pixel still counts as a click.
    for (const auto& [item, scrollTo] : {std::pair{0, 2}, {1, 3}})
    {
        Mouse mouse(list.getItem(item));
        mouse.down();
        view.setViewPosition(0, scrollTo);
        mouse.up();
    }
    EXPECT_EQ(log, "101;");
}

class Zoom : public InAWindow
{
protected:
    // The scale belongs to the whole process, so it is put back for the tests that follow.
    ~Zoom() override { juce::Desktop::getInstance().setGlobalScaleFactor(1.0f); }

    std::unique_ptr<MVWindowZoom> open()
    {
        auto zoom = std::make_unique<MVWindowZoom>(&settings);
        zoom->list.setup({.button = &zoom->dropdownButton}, &window, zoom.get());
        fill(zoom->list, {MVWindowZoom::itemTexts.data(), static_cast<int>(MVWindowZoom::itemTexts.size())});
        zoom->list.setSize(80, 120);
        // Comes after the items are filled in, because the stored zoom has to be matched to one of
        // them for the button's text.
        zoom->applyStoredZoom();
        return zoom;
    }

    static float desktopScale() { return juce::Desktop::getInstance().getGlobalScaleFactor(); }

    juce::PropertySet settings;
};

TEST_F(Zoom, AppliesAndKeepsAChoice)
{
    const auto zoom = open();
    EXPECT_EQ(zoom->dropdownButton.text, "100%");

    click(zoom->dropdownButton);
    // The list opens at the window's origin, so this hits its first item. Choosing a zoom also
    // closes the list.
    click(window, {10, 10});
    EXPECT_EQ(desktopScale(), 0.75f);
    EXPECT_EQ(settings.getValue("Zoom"), "75");
    EXPECT_EQ(window.getNumChildComponents(), 0);
}

TEST_F(Zoom, AppliesAStoredZoomOnlyIfItIsSensible)
{
    // Values from 20 to 300 are applied, both ends included. Those without a matching item, such
    // as 300, set the scale while the button says 100%. Anything else leaves the scale at 1,
    // including words, "nan" and exponents far too large for a number.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"150", 1.5f, "150%"},          {"300", 3.0f, "100%"},
        {"20", 0.2f, "100%"},           {"301", 1.0f, "100%"},
        {"19", 1.0f, "100%"},           {"big", 1.0f, "100%"},
        {"nan", 1.0f, "100%"},          {"1.5e2", 1.5f, "150%"},
        {"1e3083333333", 1.0f, "100%"}, {"1.5e-3083333333", 1.0f, "100%"},
    };

    for (const auto& [stored, scale, text] : cases)
    {
        // Reset each time, so that a refused value shows as 1 and not as the scale of the case
        // before.
        juce::Desktop::getInstance().setGlobalScaleFactor(1.0f);
        settings.setValue("Zoom", stored);
        EXPECT_EQ(open()->dropdownButton.text, text) << stored;
        EXPECT_FLOAT_EQ(desktopScale(), scale) << stored;
    }
}

using Tooltip = InAWindow;

TEST_F(Tooltip, StandsBesideItsTargetInsideTheEditor)
{
    juce::Component editor, panel, knob;
    window.addAndMakeVisible(editor);
    editor.addAndMakeVisible(panel);
    panel.addAndMakeVisible(knob);
    editor.setBounds(7, 9, 300, 280);
    panel.setBounds(60, 150, 200, 100);
    knob.setBounds(40, 50, 40, 40);

    // In the editor the knob covers 40 by 40 from (100, 200). Above gives x = 120 - 25 = 95 and y
    // = 200 - 10 - 18 = 172. Below left stands fully outside the corner, x = 100 - 10 - 50 = 40,
    // unlike a label. Large offsets stop at the editor's edges, 300 - 50 = 250 and 280 - 18 = 262.
    const std::tuple<Placement, juce::Point<float>, juce::Point<int>> cases[] = {
        {Placement::above, {}, {95, 172}},
        {Placement::right, {}, {150, 211}},
        {Placement::belowLeft, {}, {40, 250}},
        {Placement::above, {500.0f, -500.0f}, {250, 0}},
        {Placement::above, {-500.0f, 500.0f}, {0, 262}},
        {Placement::centred, {1.0f, 2.0f}, {96, 213}},
    };

    MVTooltip tooltip;
    for (const auto& [placement, offset, corner] : cases)
    {
        tooltip.show(&knob, 50, 18, placement, 10.0f, offset, juce::Justification::centred);
        EXPECT_EQ(tooltip.getParentComponent(), &editor);
        EXPECT_EQ(tooltip.getBounds(), Area(50, 18).withPosition(corner));
    }
    // The last case lies over the knob, yet the knob is still what the mouse finds there.
    // Otherwise the tooltip would take the mouse away from its own target.
    EXPECT_EQ(editor.getComponentAt(tooltip.getBounds().getCentre()), &knob);
}

TEST_F(Tooltip, FadesInLingersAndFadesOut)
{
    MVTooltip tooltip;
    const auto alphaAfter = [&](int ticks)
    {
        while (--ticks >= 0)
            tooltip.timerCallback();
        return tooltip.getAlpha();
    };

    tooltip.setText("stale");
    // Works without a target too. Showing clears the old text, so a new text has to be set
    // afterwards.
    tooltip.show(nullptr, 50, 18, Placement::above, 0.0f, {}, juce::Justification::centred);
    EXPECT_EQ(tooltip.getText(), "");
    EXPECT_NEAR(alphaAfter(5), 0.5f, 0.01f);
    EXPECT_EQ(alphaAfter(50), 1.0f);

    tooltip.hide();
    // The tooltip stays fully visible for 5 ticks after hide() and then fades over about 10, as it
    // did when appearing.
    EXPECT_EQ(alphaAfter(5), 1.0f);
    EXPECT_NEAR(alphaAfter(5), 0.5f, 0.01f);
    EXPECT_TRUE(tooltip.isTimerRunning());
    EXPECT_EQ(alphaAfter(6), 0.0f);
    // The timer may stop only once the tooltip is fully transparent, or it would stay half
    // visible.
    EXPECT_FALSE(tooltip.isTimerRunning());
}

} // namespace
} // namespace velvane
