/*
 * Drives the controls with a simulated mouse and checks what they report, hold and draw. The
 * controls sit in a panel inside a window and are bound to one RecordingDelegate, which supplies
 * parameter values and writes down each begin, change and end as text. takeLog() hands out that
 * text and empties it, so each comparison covers what happened since the last one. Drawing is
 * checked by taking a snapshot and measuring where a colour appears.
 */
#include "kit/MVButton.h"
#include "kit/MVCheckbox.h"
#include "kit/MVImageKnob.h"
#include "kit/MVRadioButtons.h"
#include "kit/MVSlider.h"
#include "support/Mouse.h"
#include "support/Pictures.h"
#include "support/RecordingDelegate.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;
using juce::Colours::blue, juce::Colours::lime, juce::Colours::red;
using Area = juce::Rectangle<int>;

// Tests hold their controls in local variables, so these are gone before the panel, the window and
// the delegate they refer to.
class Controls : public testing::Test
{
protected:
    static constexpr int index = 7;

    Controls() { window.addAndMakeVisible(panel); }

    template <typename Control>
    std::unique_ptr<Control> make(int width, int height)
    {
        auto control = std::make_unique<Control>();
        control->setParameterIndex(index);
        control->setDelegate(&delegate);
        control->setSize(width, height);
        panel.addAndMakeVisible(*control);
        return control;
    }

    // The longer side decides the direction: wider than high lies flat, otherwise it stands
    // upright. The handle is 10 by 20, and the track's 4.9 comes out as 4 whole pixels when drawn.
    std::unique_ptr<MVSlider> makeFader(int width, int height, const juce::Image& handle = {},
                                        const juce::Image& track = {})
    {
        auto fader = make<MVSlider>(width, height);
        fader->setup(index, &delegate, handle, 10, 20, width > height, track, 4.9f);
        return fader;
    }

    std::unique_ptr<MVRadioButtons> makeRow(int numButtons)
    {
        auto row = make<MVRadioButtons>(400, 400);
        for (int i = 0; i < numButtons; ++i)
            row->addButton(plainPicture(8, 8, red), plainPicture(8, 8, lime), {}, 24.0f, 20.0f, 8.0f);
        // The row got its size before it had any buttons, so the layout is run again once all are
        // in.
        row->resized();
        return row;
    }

    RecordingDelegate delegate;
    juce::Component window, panel;
};

TEST_F(Controls, DragsMoveTheValueInProportionToTheControl)
{
    // Each drag goes in two halves, so a control that counted every step from the starting point
    // would end at a wrong value.
    const auto dragged = [](auto control, int x, int y, bool fine = false)
    {
        control->setValue(0.5f);
        Mouse mouse(*control);
        (fine ? mouse.holdAlt() : mouse).down().dragBy(x / 2, y / 2).dragBy(x / 2, y / 2).up();
        return control->getValue();
    };

    // Knobs ignore sideways movement: 40 pixels up add 0.3, or a tenth of that with Alt. On a knob
    // 100 high the same distance counts for just 0.18.
    EXPECT_FLOAT_EQ(dragged(make<MVImageKnob>(40, 40), 50, -40), 0.8f);
    EXPECT_FLOAT_EQ(dragged(make<MVImageKnob>(40, 40), 0, -40, true), 0.53f);
    EXPECT_FLOAT_EQ(dragged(make<MVImageKnob>(40, 100), 0, 40), 0.32f);
    // A level fader moves by the share of its width, 40 / 200 = 0.2, and ignores the vertical
    // part.
    EXPECT_FLOAT_EQ(dragged(makeFader(200, 30), 40, 50), 0.7f);
    EXPECT_FLOAT_EQ(dragged(makeFader(200, 30), 40, 0, true), 0.52f);
    // On this short upright fader 12 pixels down take away 0.2, not 12 / 30 = 0.4, so small faders
    // stay easy to control.
    EXPECT_FLOAT_EQ(dragged(makeFader(20, 30), 50, 12), 0.3f);
}

TEST_F(Controls, KnobReportsDragsWheelAndDoubleClick)
{
    const auto knob = make<MVImageKnob>(40, 40);
    delegate.defaults[index] = 0.25f;

    // Movement past the end is forgotten: after 501 pixels up, 40 down give 0.7 at once. A drag at
    // the limit is still reported, hence 1.000 twice.
    Mouse(*knob).enter().down().dragBy(0, -500).dragBy(0, -1).dragBy(0, 40).dragBy(0, 500).up().exit();
    EXPECT_EQ(delegate.takeLog(), "enter 7, begin 7, 7=1.000, 7=1.000, 7=0.700, 7=0.000, end 7, exit 7");

    // The wheel reports values without a gesture around them. Alt again cuts the step to a tenth,
    // and a huge turn stops at 0.
    Mouse(*knob).wheel(0.5f).holdAlt().wheel(0.5f).wheel(-100.0f);
    EXPECT_EQ(delegate.takeLog(), "7=0.100, 7=0.110, 7=0.000");

    Mouse(*knob).doubleClick();
    // The two clicks each open and close a gesture of their own before the default value is sent
    // in a third.
    EXPECT_EQ(delegate.takeLog(), "begin 7, end 7, begin 7, end 7, begin 7, 7=0.250, end 7");
}

TEST_F(Controls, NothingStartsInsideADisabledPanel)
{
    const auto knob = make<MVImageKnob>(40, 40);
    panel.setEnabled(false);
    Mouse mouse(*knob);
    // The knob itself is enabled; it is the disabled parent that has to stop it.
    mouse.doubleClick().wheel(1.0f).down().dragBy(0, -10);

    panel.setEnabled(true);
    // A press made while disabled must not turn into a drag once the panel is enabled again.
    mouse.dragBy(0, -10).up();
    EXPECT_EQ(delegate.takeLog(), "");
    EXPECT_EQ(knob->getValue(), 0.0f);
}

TEST_F(Controls, AnInterruptedGestureEndsAtOnceAndOnlyOnce)
{
    std::unique_ptr<MVSlider> fader;
    // The actions capture the pointer by reference, because every pass of the loop puts a new
    // fader into it.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"disabled", [&] { fader->setEnabled(false); }},
        {"hidden", [&] { fader->setVisible(false); }},
        {"destroyed", [&] { fader.reset(); }},
        {"parent disabled", [&] { panel.setEnabled(false); }},
        {"parent hidden", [&] { panel.setVisible(false); }},
        {"parent removed", [&] { window.removeChildComponent(&panel); }},
    };

    for (const auto& [name, interrupt] : interruptions)
    {
        SCOPED_TRACE(name);
        fader = makeFader(100, 20);
        Mouse mouse(*fader);
        mouse.down().dragBy(10, 0);
        interrupt();
        EXPECT_EQ(delegate.takeLog(), "begin 7, 7=0.600, end 7");

        // Undoes whatever the interruption did to the panel, so the drag that follows could reach
        // the fader and the next pass starts afresh.
        panel.setEnabled(true);
        window.addAndMakeVisible(panel);
        mouse.dragBy(10, 0).up();
        // Destroyed before the log is read, so that a second "end" sent by the destructor would
        // show up.
        fader.reset();
        EXPECT_EQ(delegate.takeLog(), "");
    }
}

TEST_F(Controls, GesturesOnTwoParametersEndWhenTheParentIsDestroyed)
{
    // Makes beginGesture callable from the test.
    struct Pad : MVParameterComponent
    {
        using MVParameterComponent::beginGesture;
    };

    const auto pad = make<Pad>(40, 40);
    auto parent = std::make_unique<juce::Component>();
    parent->addAndMakeVisible(*pad);
    // The repeated 4 joins the open gesture and is not reported again. Each parameter then ends
    // once, in the order they began.
    for (const int parameter : {4, 5, 4})
        pad->beginGesture(parameter);

    parent.reset();
    EXPECT_EQ(delegate.takeLog(), "begin 4, begin 5, end 4, end 5");
}

TEST_F(Controls, RefreshReachesBoundControlsAndReportsNothing)
{
    const auto bound = make<MVImageKnob>(40, 40), unbound = make<MVImageKnob>(40, 40),
               nested = make<MVImageKnob>(40, 40);
    unbound->setParameterIndex(MVParameterComponent::unbound);
    unbound->addAndMakeVisible(*nested);
    // A value is stored even under the unbound index, to show that an unbound control does not
    // fetch it.
    delegate.values = {{index, 0.75f}, {MVParameterComponent::unbound, 0.5f}};

    refreshParameterComponents(window);
    EXPECT_EQ(bound->getValue(), 0.75f);
    EXPECT_EQ(unbound->getValue(), 0.0f);
    // The nested knob is bound, yet the refresh does not go down into a parameter control, so it
    // keeps its 0.
    EXPECT_EQ(nested->getValue(), 0.0f);
    // Returns whether the value changed. The bound knob already has 0.75, so it reports nothing
    // even when told to; the nested one changes and does report.
    EXPECT_FALSE(bound->updateFromDelegate(true));
    EXPECT_EQ(delegate.takeLog(), "");

    EXPECT_TRUE(nested->updateFromDelegate(true));
    EXPECT_EQ(delegate.takeLog(), "7=0.750");
}

TEST_F(Controls, KnobPointsClockwiseWithOrWithoutItsPicture)
{
    const auto knob = make<MVImageKnob>(40, 40);
    // The pointer runs from lower left over the top to lower right. Tips are given in the knob's
    // own 40 by 40 pixels.
    const std::pair<float, juce::Point<int>> pointers[] = {
        {0.0f, {9, 30}}, {0.5f, {20, 5}}, {1.0f, {30, 30}}};

    juce::Image front(juce::Image::ARGB, 80, 80, true);
    // The mark is centred at (40, 10) in a picture of twice the knob's size, so unturned it
    // appears at (20, 5), the place for 0.5.
    front.clear({34, 4, 12, 12}, red);

    for (const auto& [picture, colour] : {std::pair{juce::Image(), juce::Colour(0xfff0f0f0)}, {front, red}})
        for (const auto& [value, tip] : pointers)
        {
            knob->frontImage = picture;
            knob->setValue(value);
            EXPECT_LE(extentOf(colour, snapshotOf(*knob)).getCentre().getDistanceSquaredFrom(tip), 2)
                << value;
        }
}

TEST_F(Controls, FaderDrawsItsHandleAlongItsTrack)
{
    const auto handle = plainPicture(20, 40, red), track = plainPicture(8, 8, blue);

    const auto upright = makeFader(30, 100, handle, track);
    upright->setValue(1.0f);
    EXPECT_EQ(extentOf(red, snapshotOf(*upright)), Area(10, 0, 10, 20));
    // The track runs between the handle's end positions, from 10 to 90. The handle at the top
    // hides it down to 20, which leaves 70.
    EXPECT_EQ(extentOf(blue, snapshotOf(*upright)), Area(13, 20, 4, 70));

    const auto level = makeFader(110, 30, handle, track);
    level->setValue(0.25f);
    // The handle's left edge travels 110 - 10 = 100 pixels, so 0.25 puts it at 25.
    EXPECT_EQ(extentOf(red, snapshotOf(*level)), Area(25, 5, 10, 20));
    EXPECT_EQ(extentOf(blue, snapshotOf(*level)), Area(5, 13, 100, 4));

    const auto plain = makeFader(110, 30);
    plain->setValue(0.0f);
    // Handle and track share the fallback colour, so the area joins the handle at 0 with the end
    // of the track at 105.
    EXPECT_EQ(extentOf(plain->fallbackColour, snapshotOf(*plain)), Area(0, 5, 105, 20));
}

TEST_F(Controls, CheckboxFollowsItsParameterAndSendsWholeGestures)
{
    delegate.values[index] = 1.0f;
    const auto box = make<MVCheckbox>(24, 16);
    box->setup(index, &delegate, plainPicture(16, 16, lime), plainPicture(16, 16, red));
    EXPECT_EQ(extentOf(lime, snapshotOf(*box)), Area(8, 4, 8, 8));

    // 0.5 already counts as on. The loop ends with the box off, which the clicks below rely on.
    for (const auto& [value, colour] : {std::pair{0.0f, red}, {0.5f, lime}, {0.49f, red}})
    {
        delegate.values[index] = value;
        refreshParameterComponents(window);
        EXPECT_EQ(colourAt(*box, 12, 8), colour) << value;
    }

    click(*box);
    Mouse(*box).down().dragTo(25, 8).up();
    // Releasing exactly on the far corner still counts as a click, while one pixel further right,
    // as in the line before, does not.
    Mouse(*box).down().dragTo(24, 16).up();
    EXPECT_EQ(delegate.takeLog(), "begin 7, 7=1.000, end 7, begin 7, 7=0.000, end 7");

    // The box needs both pictures: with one gone it draws its plain shape, even in the state whose
    // picture is still there.
    box->switchButton.offImage = {};
    box->setValue(1.0f);
    EXPECT_TRUE(extentOf(lime, snapshotOf(*box)).isEmpty());
    EXPECT_EQ(colourAt(*box, 12, 0).getAlpha(), 0xa0);
}

TEST_F(Controls, RadioRowSpreadsItsButtonsOverTheRange)
{
    const auto row = makeRow(8);
    delegate.values[index] = 0.5f;
    // Eight buttons divide the range into 7 steps. 0.5 * 7 = 3.5 rounds up to button 4, which
    // starts at 4 * (24 + 8) = 128.
    EXPECT_EQ(row->updateSelectionFromDelegate(), 4);
    EXPECT_EQ(extentOf(lime, snapshotOf(*row)), Area(128, 0, 24, 20));

    click(*row, {130, 10});
    // Here a release on the right edge does not choose the button, unlike in the checkbox.
    Mouse(row->buttons[3]).down().dragTo(24, 10).up();
    EXPECT_EQ(delegate.takeLog(), "");

    click(*row, {100, 10});
    // x = 100 falls in button 3, from 96 to 120, whose value is 3 / 7. The earlier click on the
    // selected button sent nothing.
    EXPECT_EQ(delegate.takeLog(), "begin 7, 7=0.429, end 7");

    row->vertical = true;
    row->resized();
    EXPECT_EQ(extentOf(lime, snapshotOf(*row)), Area(0, 84, 24, 20));

    // With one button there are no steps to divide by, and its value must come out as 0.
    const auto single = makeRow(1);
    click(single->buttons[0]);
    EXPECT_EQ(delegate.takeLog(), "begin 7, 7=0.000, end 7");
    EXPECT_TRUE(single->buttons[0].selected);
}

TEST_F(Controls, RadioRowRefusesAnEleventhButton)
{
    const auto row = makeRow(10);
    // A refused button must leave no child component behind either.
    EXPECT_FALSE(row->addButton({}, {}, {}, 24.0f, 20.0f, 8.0f));
    EXPECT_EQ(row->getNumChildComponents(), 10);

    row->setValue(1.0f);
    EXPECT_TRUE(row->buttons.back().selected);
}

TEST(Button, ClicksWhenReleasedOverItselfWhileItIsActive)
{
    MVButton button;
    button.setSize(30, 20);
    int clicks = 0;
    button.onClick = [&](MVButton*) { ++clicks; };

    Mouse(button).down().dragTo(30, 20).up();
    EXPECT_EQ(clicks, 1);
    Mouse(button).down().dragTo(31, 20).up();

    Mouse mouse(button);
    mouse.down();
    // Switched off between press and release: the click is dropped, but the pressed state must
    // still be cleared or the button would look stuck.
    button.active = false;
    mouse.up();
    EXPECT_FALSE(button.pressed);

    button.active = true;
    button.setEnabled(false);
    click(button);
    EXPECT_EQ(clicks, 1);
}

TEST(Button, DimsItsPictureForAStateThatHasNone)
{
    MVButton button;
    button.setSize(30, 20);
    EXPECT_EQ(colourAt(button, 15, 0).getAlpha(), 0xa0);

    button.setImage(plainPicture(20, 20, red));
    // Pictures are drawn at half their size and centred, so 20 by 20 pixels cover 10 by 10.
    EXPECT_EQ(extentOf(red, snapshotOf(button)), Area(10, 5, 10, 10));

    Mouse mouse(button);
    mouse.down();
    // Without a picture for the state, the normal one is shown at 0.8 when pressed and 0.3 when
    // inactive. A picture set for the state is drawn at full strength.
    EXPECT_NEAR(colourAt(button, 15, 10).getFloatAlpha(), 0.8f, 0.01f);
    button.setPressedImage(plainPicture(20, 20, lime));
    EXPECT_EQ(colourAt(button, 15, 10), lime);
    mouse.up();

    button.active = false;
    EXPECT_NEAR(colourAt(button, 15, 10).getFloatAlpha(), 0.3f, 0.01f);
    button.inactiveImage = plainPicture(20, 20, blue);
    EXPECT_EQ(colourAt(button, 15, 10), blue);
}

} // namespace
} // namespace velvane
