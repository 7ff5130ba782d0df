#pragma once

// The house style of the window's controls. A view makes a ControlBuilder in its build() and has it dress
// and bind each control; adding the control and placing it are left to the view.

#include "core/ParameterSpecs.h"
#include "kit/AssetArchive.h"
#include "kit/MVButton.h"
#include "kit/MVCheckbox.h"
#include "kit/MVImageKnob.h"
#include "kit/MVPopupView.h"

namespace velvane
{

using Bounds = juce::Rectangle<int>;

inline constexpr int tickMs = 16;

inline constexpr const char* regularFontFile = "Overpass-Regular.ttf";
inline constexpr const char* boldFontFile = "Overpass-Bold.ttf";
inline constexpr const char* titleFontFile = "Unbounded-SemiBold.ttf";
inline constexpr const char* horizontalHandleFile = "fdr_horiz_front.png";

/** What a popup or a list is filled with when its frame picture is missing, so that it can be read. */
inline const juce::Colour framelessPopupColour{0xfff1ede4};

inline constexpr float disabledAlpha = 0.4f;

juce::Font loadFont(AssetArchive& archive, const char* fileName, float height, float extraKerning = 0.0f);

/** The caption of a control on a light card. It is drawn into a background, so in canvas pixels. */
TextStyle cardCaptionStyle(AssetArchive& archive);

void addAt(juce::Component& parent, juce::Component& child, Bounds bounds);

/** A control that has no effect for now is dimmed and takes no input. */
void setUsable(juce::Component& control, bool usable);

struct ControlBuilder
{
    juce::Image image(const juce::String& fileName) const;

    /** `art` is the start of the two pictures' names, which end in "_front.png" and "_back.png". */
    void knob(MVImageKnob& control, Parameter parameter, const juce::String& art, const juce::String& caption,
              const TextStyle& style) const;

    /** `art` is the start of the two pictures' names, which end in "_on.png" and "_off.png". */
    void bypassSwitch(MVCheckbox& control, Parameter bypass, const juce::String& art = "toggle_dark") const;

    void iconButton(MVButton& button, const juce::Image& normal, const juce::Image& pressed,
                    std::function<void()> onClick) const;

    /** A framed card that opens over the editor, with its title and its close button added to it. */
    void popup(MVPopupView& view, juce::Component& editor, juce::Label& title, const juce::String& titleText,
               MVButton& closeButton) const;

    AssetArchive& archive;
    MVParameterDelegate* delegate;
};

} // namespace velvane
