/*
 * Builds the reverb and delay popups and the small note popup that opens from the delay's, and
 * keeps the delay's controls in step with its sync value. Both effect popups get their common
 * frame from buildFrame() and then add and place their own controls. The level fader and
 * two-handled width slider have free setup functions, which the panel uses too. For the delay, the
 * note popup turns a sync value into a button index and a picture, and showDelaySync() puts that
 * picture on the note button.
 */
#include "editor/FXPopups.h"

namespace velvane
{
namespace
{

namespace header
{
const Bounds toggle{24, 24, 24, 16};
const Bounds title{50, 22, 85, 20};
const Bounds closeButton{-36, 13, 24, 24}; // from the right edge
} // namespace header

namespace reverb
{
const Bounds popup{703, 114, 212, 182};
const Bounds levelFader{20, 60, 124, 36};
const Bounds decayKnob{150, 56, 36, 36};
const Bounds widthSlider{20, 120, 170, 36};
const juce::Colour widthHandleColour{0xff9856ab}, widthBarColour{0xff4b2b54};
constexpr int widthHandleSize = 8;
constexpr juce::Point<float> widthCaptionOffset{0.0f, -20.0f};
} // namespace reverb

namespace delay
{
const Bounds popup{603, 142, 272, 178};
const Bounds filterTypeToggle{160, 24, 59, 16};
const Bounds noteButton{24, 66, 24, 24};
const Bounds timeKnob{60, 57, 36, 36};
const Bounds feedbackKnob{116, 57, 36, 36};
const Bounds cutoffKnob{172, 57, 36, 36};
const Bounds resonanceKnob{176, 122, 28, 28};
const Bounds widthSlider{25, 112, 125, 36};
const Bounds levelFader{217, 40, 36, 96};
const Bounds notePopup{643, 178, 170, 102};
const Bounds syncButtons{24, 24, 135, 90};
const juce::Colour widthColour{0xff3b6a4e}, connectorColour{0xff898989};
constexpr juce::Point<float> resonanceCaptionOffset{-5.0f, 0.0f};

/** They tie the note button to the time knob, and the filter's switch and its Q to the cutoff knob. */
const std::array<Bounds, 4> connectors{{{36, 58, 26, 1}, {36, 58, 1, 4}, {189, 111, 1, 4}, {189, 46, 1, 4}}};
} // namespace delay

const juce::Colour crossedWidthColour{0xffa4808c};

constexpr juce::Point<float> knobCaptionOffset{0.0f, 7.0f}, widthCaptionOffset{0.0f, -8.0f};
constexpr int faderHandleLength = 18, faderHandleBreadth = 30;
constexpr float faderTrackThickness = 37.0f;
constexpr int widthHandleWidth = 8, widthHandleHeight = 16;

// The order is that of the sync values, from 0 for the first to 1 for the last, and each name is
// part of its pictures' file names. Moving an entry changes which picture a value shows.
constexpr std::array delayNoteNames{"no-sync", "1-2", "1-4-dot", "1-4", "1-8-dot", "1-8", "1-12", "1-16"};
constexpr float noteButtonSize = 24.0f, noteButtonSpacing = 8.0f;
// Eight choices lie 1/7 apart, about 0.143, so this is far below the second one and still leaves
// room for rounding in a value meant to be 0.
constexpr float freeTimeBelow = 0.001f;

} // namespace

void setupLevelFader(const ControlBuilder& builder, FXSlider& fader, Parameter level, const char* trackFile,
                     bool horizontal)
{
    // The handle is 18 along the track and 30 across it, so width and height trade places when the
    // fader stands upright.
    fader.setup(indexOf(level), builder.delegate,
                builder.image(horizontal ? horizontalHandleFile : "fdr_front.png"),
                horizontal ? faderHandleLength : faderHandleBreadth,
                horizontal ? faderHandleBreadth : faderHandleLength, horizontal, builder.image(trackFile),
                faderTrackThickness);
}

void setupWidthSlider(const ControlBuilder& builder, WidthSliderEx& slider, Parameter width,
                      const juce::String& effectName, juce::Colour positiveColour)
{
    // The handle picture is left empty because the slider draws a pair: "delay" as the effect name
    // loads handle_width_l_delay.png and handle_width_r_delay.png.
    slider.setup(indexOf(width), builder.delegate, {}, widthHandleWidth, widthHandleHeight, true);
    slider.setHandleImages(builder.image("handle_width_l_" + effectName + ".png"),
                           builder.image("handle_width_r_" + effectName + ".png"));
    slider.positiveColour = positiveColour;
    slider.negativeColour = crossedWidthColour;
    slider.setBackground({}, "Width", cardCaptionStyle(builder.archive).withOffset(widthCaptionOffset));
}

void FXPopup::buildFrame(const ControlBuilder& builder, juce::Component& editor, const SendEffect& effect,
                         Bounds bounds)
{
    builder.popup(*this, editor, title, effect.title, closeButton);
    title.setBounds(header::title);
    // The stored x is negative, so adding the popup's width measures it from the right: 212 - 36 =
    // 176 for the reverb, 272 - 36 = 236 for the delay.
    closeButton.setBounds(header::closeButton.translated(bounds.getWidth(), 0));

    builder.bypassSwitch(toggle, effect.bypass);
    addAt(*this, toggle, header::toggle);

    // Only the caption is common to both. Each popup sets up and places the fader itself, since
    // the reverb's lies flat and the delay's stands upright.
    levelFader.setBackground({}, "Amount", cardCaptionStyle(builder.archive));
    setBounds(bounds);
}

void FXPopup::show()
{
    // Before the popup is shown, so that it does not open on old values.
    refreshParameterComponents(*this);
    MVPopupView::show();
}

void FXPopupReverb::build(const ControlBuilder& builder, juce::Component& editor)
{
    const auto captionStyle = cardCaptionStyle(builder.archive);
    buildFrame(builder, editor, reverbEffect, reverb::popup);

    builder.knob(reverbDecayKnob, Parameter::reverbDecayTime, "knob_reverb_md", "Decay",
                 captionStyle.withOffset(knobCaptionOffset));
    addAt(*this, reverbDecayKnob, reverb::decayKnob);

    // Equal width and height make the dots round.
    reverbWidthSlider.setup(indexOf(Parameter::reverbWidth), builder.delegate, {}, reverb::widthHandleSize,
                            reverb::widthHandleSize, true);
    reverbWidthSlider.handleColour = reverb::widthHandleColour;
    reverbWidthSlider.barColour = reverb::widthBarColour;
    reverbWidthSlider.setBackground({}, "Width", captionStyle.withOffset(reverb::widthCaptionOffset));
    addAt(*this, reverbWidthSlider, reverb::widthSlider);

    setupLevelFader(builder, levelFader, reverbEffect.level, reverbEffect.trackFile);
    addAt(*this, levelFader, reverb::levelFader);
}

void DelayTimePopup::build(const ControlBuilder& builder, juce::Component& editor)
{
    setup(&editor, builder.image("bg_delay_sync_scale9.png"), nullptr, juce::Colours::transparentBlack,
          juce::Colours::white);

    delaySyncButtons.setParameterIndex(indexOf(Parameter::delaySync));
    delaySyncButtons.setDelegate(builder.delegate);

    for (size_t i = 0; i < delayNoteNames.size(); ++i)
    {
        const auto art = "btn_delay_note_" + juce::String(delayNoteNames[i]);
        delaySyncButtons.addButton(builder.image(art + "_default.png"), builder.image(art + "_active.png"),
                                   builder.image(art + "_hover.png"), noteButtonSize, noteButtonSize,
                                   noteButtonSpacing);

        // Only seen when the pictures are missing.
        auto& button = delaySyncButtons.buttons[i];
        button.textColour = button.textHoverColour = button.textSelectedColour = juce::Colours::black;
        button.backgroundSelectedColour = framelessPopupColour;
    }

    addAt(*this, delaySyncButtons, delay::syncButtons);
    setBounds(delay::notePopup);
}

void DelayTimePopup::show()
{
    // This popup is not an FXPopup and so does not get the refresh in FXPopup::show(); it reads
    // its selection here.
    delaySyncButtons.updateSelectionFromDelegate();
    MVPopupView::show();
}

int DelayTimePopup::getDelaySyncIndex(float syncValue) const
{
    // With eight buttons last is 7: a value of 0.43 gives 3.01 and so index 3, "1-4", while 0.5
    // gives 3.5, which lround takes up to 4, "1-8-dot". Values outside 0 to 1 end at the first or
    // last button. There must be at least one button, or std::clamp would get an upper bound below
    // its lower one.
    const int last = delaySyncButtons.count - 1;
    return std::clamp(static_cast<int>(std::lround(syncValue * static_cast<float>(last))), 0, last);
}

const juce::Image& DelayTimePopup::getNoteImage(int syncIndex) const
{
    // The index is not checked, so it should come from getDelaySyncIndex() or be 0 once the
    // buttons exist. The result refers to the button's own picture, not a copy.
    return delaySyncButtons.buttons[static_cast<size_t>(syncIndex)].selectedImage;
}

void FXPopupDelay::build(const ControlBuilder& builder, juce::Component& editor)
{
    buildFrame(builder, editor, delayEffect, delay::popup);
    buildKnobs(builder);

    delayFilterTypeToggle.setup(indexOf(Parameter::delayFilterType), builder.delegate,
                                builder.image("toggle_delay_filter_hicut.png"),
                                builder.image("toggle_delay_filter_locut.png"));
    addAt(*this, delayFilterTypeToggle, delay::filterTypeToggle);

    setupWidthSlider(builder, delayWidthSlider, Parameter::delayWidth, "delay", delay::widthColour);
    addAt(*this, delayWidthSlider, delay::widthSlider);

    // An upright track needs its own picture; the one in delayEffect belongs to the flat fader in
    // the panel's row.
    setupLevelFader(builder, levelFader, delayEffect.level, "fdr_delay_amount_vertical_back.png", false);
    addAt(*this, levelFader, delay::levelFader);

    // Has to come before the note button is made, which takes its first picture from this popup's
    // buttons. That picture matches lastSyncIndex, so showDelaySync() can rely on it from the
    // start.
    delayTimePopup.build(builder, editor);
    builder.iconButton(delayNoteButton, delayTimePopup.getNoteImage(lastSyncIndex), {},
                       [this] { delayTimePopup.show(); });
    addAt(*this, delayNoteButton, delay::noteButton);
}

void FXPopupDelay::buildKnobs(const ControlBuilder& builder)
{
    auto style = cardCaptionStyle(builder.archive).withOffset(knobCaptionOffset);
    const auto addKnob =
        [&](MVImageKnob& knob, Parameter parameter, const char* art, const char* caption, Bounds bounds)
    {
        builder.knob(knob, parameter, art, caption, style);
        addAt(*this, knob, bounds);
    };

    addKnob(delayTimeKnob, Parameter::delayTime, "knob_delay_md", "Time", delay::timeKnob);
    addKnob(delayFeedbackKnob, Parameter::delayFeedback, "knob_delay_md", "Feedback", delay::feedbackKnob);
    addKnob(delayCutoffKnob, Parameter::delayFilterCutoff, "knob_delay_md", "Cutoff", delay::cutoffKnob);

    // addKnob refers to style rather than copying it, so these changes reach the Q knob alone, the
    // three above being built already.
    style.placement = Placement::left;
    style.offset = delay::resonanceCaptionOffset;
    addKnob(delayResonanceKnob, Parameter::delayFilterResonance, "knob_delay_sm", "Q", delay::resonanceKnob);
}

void FXPopupDelay::showDelaySync(float syncValue)
{
    delayTimeKnob.setControlEnabled(syncValue < freeTimeBelow);

    const int index = delayTimePopup.getDelaySyncIndex(syncValue);
    // The panel calls this at every tick, so the new index is stored and compared with the old one
    // in one step, and the button is repainted only when the note length has changed.
    if (std::exchange(lastSyncIndex, index) != index)
    {
        delayNoteButton.setImage(delayTimePopup.getNoteImage(index));
        delayNoteButton.repaint();
    }
}

void FXPopupDelay::paint(juce::Graphics& g)
{
    // The frame goes first, or it would cover the lines. JUCE paints child components after this
    // method, so the controls lie over any line end that reaches under them, as at the time knob,
    // which starts at 60 while its line runs to 62.
    MVPopupView::paint(g);

    g.setColour(delay::connectorColour);
    for (const auto& connector : delay::connectors)
        g.fillRect(connector);
}

} // namespace velvane
