/*
 * Builds an effect's card from its plan, then polls the parameters to keep it current. build() has
 * to come first, as it supplies the delegate that showState() reads, and it ends by starting the
 * timer. Each tick compares the bypass value with the look last shown and passes the knobs'
 * factors to the pad, which draws its waves from them.
 */
#include "editor/ModulatorFXView.h"

#include "kit/Drawing.h"

namespace velvane
{
namespace
{

namespace layout
{
const Bounds xyPad{22, 13, 160, 90};
const Bounds widthKnob{197, 12, 36, 36};
const Bounds secondKnob{197, 76, 36, 36};
const Bounds moduleToggle{16, -35, 24, 16}; // from the bottom edge
} // namespace layout

} // namespace

void ModulatorFXView::build(AssetArchive& archive, MVParameterDelegate* newDelegate)
{
    delegate = newDelegate;
    const ControlBuilder builder{archive, delegate};

    onImage = builder.image("bg_module_" + juce::String(plan.name) + ".png");
    offImage = builder.image("bg_module_off_" + juce::String(plan.name) + ".png");

    builder.bypassSwitch(moduleToggle, plan.bypass);
    addAndMakeVisible(moduleToggle);

    xyPad.setup(plan.pad, delegate, plan.accentColour);
    addAt(*this, xyPad, layout::xyPad);

    addModuleKnob(builder, widthKnob, plan.width, layout::widthKnob);
    // Without a plan for it the second knob is not added to the card, though setBypassedLook()
    // still sets its state.
    if (plan.second)
        addModuleKnob(builder, secondKnob, *plan.second, layout::secondKnob);

    startTimer(tickMs);
}

void ModulatorFXView::addModuleKnob(const ControlBuilder& builder, MVImageKnob& control, const Knob& knob,
                                    Bounds bounds)
{
    builder.knob(control, knob.parameter, knob.art, knob.caption, cardCaptionStyle(builder.archive));
    addAt(*this, control, bounds);
}

void ModulatorFXView::showState()
{
    setBypassedLook(delegate->getParameterValue(indexOf(plan.bypass)) >= 0.5f);
    xyPad.setFactors({getShapeFactor(), getWidthFactor(), getMixFactor()});
}

void ModulatorFXView::setBypassedLook(bool bypassed)
{
    // Reached at each tick, so an unchanged state has to leave here, or the whole editor would be
    // laid out again every time.
    if (std::exchange(bypassedLook, bypassed) == bypassed)
        return;

    xyPad.setDisabledLook(bypassed);
    for (auto* knob : {&widthKnob, &secondKnob})
    {
        setUsable(*knob, !bypassed);
        knob->labelStyle.textColour = juce::Colours::black.withAlpha(bypassed ? disabledAlpha : 1.0f);
    }

    // The card and the captions are in the editor's background, which it renews with its layout.
    if (auto* editor = getParentComponent())
        editor->resized();
}

void ModulatorFXView::resized()
{
    // The constant's y is negative: in a card 150 high the switch starts at 150 - 35 = 115.
    moduleToggle.setBounds(layout::moduleToggle.translated(0, getHeight()));
}

void ModulatorFXView::drawBackgroundImage(juce::Graphics& g, juce::Rectangle<float> area,
                                          juce::Point<float> position)
{
    drawStretchedImage(g, bypassedLook ? offImage : onImage, area.withPosition(position));
}

} // namespace velvane
