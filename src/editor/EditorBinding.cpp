/*
 * Links the controls to the processor's parameters. A control's drag arrives as a gesture begin,
 * value changes and a gesture end, which go on to the host, while a tooltip above the control
 * shows the value. The other methods answer what controls ask about a parameter's name, value and
 * text.
 */
#include "editor/ElectricPianoAudioProcessorEditor.h"

namespace velvane
{
namespace
{

constexpr int tooltipWidth = 50, padTooltipWidth = 120, tooltipHeight = 18;
constexpr float tooltipGap = 10.0f;

} // namespace

juce::AudioProcessorParameter& ElectricPianoAudioProcessorEditor::parameterAt(int index) const
{
    // The same index is also turned into a Parameter below, so the processor has to add its
    // parameters in the order of their Parameter indices. An index out of range isn't caught here.
    return *processor.getParameters()[index];
}

void ElectricPianoAudioProcessorEditor::parameterChanged(MVParameterComponent*, int index, float value)
{
    parameterAt(index).setValueNotifyingHost(value);
    updateDragTooltip(index);
}

void ElectricPianoAudioProcessorEditor::parameterGestureBegin(MVParameterComponent* control, int index)
{
    // The host takes the changes up to endChangeGesture() as one move, so every begin needs its
    // end.
    parameterAt(index).beginChangeGesture();

    // A pad's tooltip holds both rate and depth, so it needs more room.
    const int width = findPad(Parameter{index}) ? padTooltipWidth : tooltipWidth;
    tooltip.show(control, width, tooltipHeight, Placement::above, tooltipGap, {},
                 juce::Justification::centred);
    updateDragTooltip(index);
}

void ElectricPianoAudioProcessorEditor::parameterGestureEnd(MVParameterComponent*, int index)
{
    parameterAt(index).endChangeGesture();
    tooltip.hide();
}

juce::String ElectricPianoAudioProcessorEditor::getParameterText(int index)
{
    const auto& spec = specOf(Parameter{index});
    // Only continuous parameters have a value text; for the others it is empty.
    if (spec.kind != ParameterKind::continuous)
        return {};

    return formatValue(spec.unit, processor.getParameterValue(Parameter{index}));
}

juce::String ElectricPianoAudioProcessorEditor::getParameterName(int index)
{
    return specOf(Parameter{index}).name;
}

float ElectricPianoAudioProcessorEditor::getParameterDefaultValue(int index)
{
    return parameterAt(index).getDefaultValue();
}

float ElectricPianoAudioProcessorEditor::getParameterValue(int index)
{
    return parameterAt(index).getValue();
}

juce::String ElectricPianoAudioProcessorEditor::getDragText(Parameter parameter)
{
    // Either parameter of a pad finds it, so the text is the same whichever of the two is moving.
    if (const auto pad = findPad(parameter))
        return getParameterText(indexOf(pad->rate)) + ", Depth: " + getParameterText(indexOf(pad->depth));

    // The widths are shown as signed percentages about a centre, made from the parameter's
    // normalised value rather than by its unit.
    if (parameter == Parameter::delayWidth || parameter == Parameter::roomWidth)
        return formatBipolarPercent(getParameterValue(indexOf(parameter)));

    return getParameterText(indexOf(parameter));
}

void ElectricPianoAudioProcessorEditor::updateDragTooltip(int index)
{
    tooltip.setText(getDragText(Parameter{index}));
}

} // namespace velvane
