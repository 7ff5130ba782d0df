#pragma once

// The popups of the effects panel, with those controls of the reverb and the delay that their rows have no
// room for. They open over the editor, so their bounds are in its coordinates.

#include "editor/ControlBuilder.h"
#include "editor/FXControls.h"

namespace velvane
{

/** What an effect's row on the panel and its popup have in common. */
struct SendEffect
{
    const char* title;
    Parameter bypass, level;
    const char* labelFile;
    const char* trackFile;
};

inline constexpr SendEffect reverbEffect{"Reverb", Parameter::reverbBypass, Parameter::reverbLevel,
                                         "lbl_reverb.png", "fdr_reverb_amount_back.png"};
inline constexpr SendEffect roomEffect{"Room", Parameter::roomBypass, Parameter::roomMix, "lbl_room.png",
                                       "fdr_room_mix_back.png"};
inline constexpr SendEffect delayEffect{"Delay", Parameter::delayBypass, Parameter::delayLevel,
                                        "lbl_delay.png", "fdr_delay_amount_back.png"};

void setupLevelFader(const ControlBuilder& builder, FXSlider& fader, Parameter level, const char* trackFile,
                     bool horizontal = true);

/** `effectName` ends the names of the two handle pictures. */
void setupWidthSlider(const ControlBuilder& builder, WidthSliderEx& slider, Parameter width,
                      const juce::String& effectName, juce::Colour positiveColour);

/** A title between the effect's switch and a close button, and a fader for its level. */
class FXPopup : public MVPopupView
{
public:
    /** Hidden controls are left out of the editor's refresh, so this brings them up to date. */
    void show() override;

protected:
    void buildFrame(const ControlBuilder& builder, juce::Component& editor, const SendEffect& effect,
                    Bounds bounds);

    FXSlider levelFader;

private:
    juce::Label title;
    MVCheckbox toggle;
    MVButton closeButton;
};

class FXPopupReverb final : public FXPopup
{
public:
    void build(const ControlBuilder& builder, juce::Component& editor);

private:
    MVImageKnob reverbDecayKnob;
    WidthSlider reverbWidthSlider;
};

/** Chooses the note length that the delay follows. */
class DelayTimePopup final : public MVPopupView
{
public:
    void build(const ControlBuilder& builder, juce::Component& editor);
    void show() override;

    int getDelaySyncIndex(float syncValue) const;
    const juce::Image& getNoteImage(int syncIndex) const;

private:
    DelayTimeRadioButtons delaySyncButtons;
};

class FXPopupDelay final : public FXPopup
{
public:
    void build(const ControlBuilder& builder, juce::Component& editor);

    /** Shows the note length on its button, and lets the time knob be turned only while there is none. */
    void showDelaySync(float syncValue);

    void paint(juce::Graphics& g) override;

private:
    void buildKnobs(const ControlBuilder& builder);

    MVCheckbox delayFilterTypeToggle;
    MVImageKnob delayCutoffKnob, delayResonanceKnob, delayFeedbackKnob;
    DelayTimeKnob delayTimeKnob;
    WidthSliderEx delayWidthSlider;
    MVButton delayNoteButton;
    DelayTimePopup delayTimePopup;
    int lastSyncIndex = 0;
};

} // namespace velvane
