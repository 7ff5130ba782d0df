/*
 * Loads fonts and pictures from the archive and gives the editor's controls their common look.
 * ControlBuilder's methods also bind a knob or switch to its parameter through the delegate, or a
 * button to an action. The builder holds only a reference and a pointer, so it can be a
 * short-lived local, while the controls it dressed live on.
 */
#include "editor/ControlBuilder.h"

namespace velvane
{
namespace
{

const juce::Colour popupTitleColour{0xff4d4b4b};
const juce::Colour popupPlateColour{0x3f000000};

constexpr float popupTitleHeight = 18.0f;
constexpr float captionHeight = 25.0f;
constexpr float captionKerning = 0.014f;
constexpr float iconSize = 24.0f;

} // namespace

juce::Font loadFont(AssetArchive& archive, const char* fileName, float height, float extraKerning)
{
    return loadTypeface(archive, fileName).withExtraKerningFactor(extraKerning).withHeight(height);
}

TextStyle cardCaptionStyle(AssetArchive& archive)
{
    // The height is given twice, once for the style and once for the font, and both have to agree.
    return {juce::Colours::black, captionHeight,
            loadFont(archive, regularFontFile, captionHeight, captionKerning)};
}

void addAt(juce::Component& parent, juce::Component& child, Bounds bounds)
{
    child.setBounds(bounds);
    parent.addAndMakeVisible(child);
}

void setUsable(juce::Component& control, bool usable)
{
    // Dimming is only for the eye; setEnabled() is what stops the input.
    control.setEnabled(usable);
    control.setAlpha(usable ? 1.0f : disabledAlpha);
}

juce::Image ControlBuilder::image(const juce::String& fileName) const
{
    return loadImage(archive, fileName);
}

void ControlBuilder::knob(MVImageKnob& control, Parameter parameter, const juce::String& art,
                          const juce::String& caption, const TextStyle& style) const
{
    // The index is what the control hands to the delegate to say which parameter it means.
    control.setParameterIndex(indexOf(parameter));
    control.setDelegate(delegate);
    control.frontImage = image(art + "_front.png");
    control.setBackground(image(art + "_back.png"), caption, style);
}

void ControlBuilder::bypassSwitch(MVCheckbox& control, Parameter bypass, const juce::String& art) const
{
    // The check box is on while the effect is off.
    control.setup(indexOf(bypass), delegate, image(art + "_off.png"), image(art + "_on.png"));
    // The captions tell the state of the effect, not of the box: bypass on reads "Off".
    control.switchButton.onCaption = "Off";
    control.switchButton.offCaption = "On";
}

void ControlBuilder::iconButton(MVButton& button, const juce::Image& normal, const juce::Image& pressed,
                                std::function<void()> onClick) const
{
    button.setImages(normal, iconSize, iconSize, pressed);
    // The button passes itself to its handler, which the action has no use for. The action is
    // moved into the handler, so the button keeps it alive.
    button.onClick = [action = std::move(onClick)](MVButton*) { action(); };
}

void ControlBuilder::popup(MVPopupView& view, juce::Component& editor, juce::Label& title,
                           const juce::String& titleText, MVButton& closeButton) const
{
    // framelessPopupColour keeps the card readable if the frame picture can't be had.
    view.setup(&editor, image("bg_modal_fx_scale9.png"), nullptr, popupPlateColour, framelessPopupColour);

    title.setText(titleText, juce::dontSendNotification);
    title.setFont(loadFont(archive, titleFontFile, popupTitleHeight));
    title.setColour(juce::Label::textColourId, popupTitleColour);
    view.addAndMakeVisible(title);

    // The handler holds the view by reference, so the view must live as long as the button can be
    // clicked.
    iconButton(closeButton, image("btn_modal_close_default.png"), image("btn_modal_close_disabled.png"),
               [&view] { view.hide(); });
    view.addAndMakeVisible(closeButton);
}

} // namespace velvane
