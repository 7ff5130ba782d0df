#include "kit/MVContinuousControl.h"

namespace velvane
{
namespace
{

constexpr double wheelStep = 0.2, fineWheelStep = 0.02;

} // namespace

void MVContinuousControl::mouseDown(const juce::MouseEvent& event)
{
    if (!isEnabled())
        return;

    lastMousePosition = event.getMouseDownPosition();
    beginGesture(parameterIndex);
}

void MVContinuousControl::mouseDrag(const juce::MouseEvent& event)
{
    if (!isInGesture())
        return;

    const auto movement = (event.getPosition() - lastMousePosition).toFloat();
    lastMousePosition = event.getPosition();
    changeValue(value + valueChangeFor(event.mods.isAltDown() ? movement * fineDragFactor : movement));
}

void MVContinuousControl::mouseUp(const juce::MouseEvent&)
{
    endGestures();
}

void MVContinuousControl::mouseDoubleClick(const juce::MouseEvent&)
{
    if (isEnabled() && delegate != nullptr)
        changeValueInOneGesture(delegate->getParameterDefaultValue(parameterIndex));
}

void MVContinuousControl::mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (isEnabled())
        changeValue(
            static_cast<float>(value + wheel.deltaY * (event.mods.isAltDown() ? fineWheelStep : wheelStep)));
}

} // namespace velvane
