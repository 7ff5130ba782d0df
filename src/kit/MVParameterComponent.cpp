#include "kit/MVParameterComponent.h"

#include <algorithm>
#include <utility>

namespace velvane
{

MVParameterComponent::~MVParameterComponent()
{
    endGestures();
}

void MVParameterComponent::setValue(float newValue, bool shouldRepaint)
{
    if (isValueShown && newValue == value)
        return;

    value = newValue;
    isValueShown = shouldRepaint;
    if (shouldRepaint)
        showValue();
}

bool MVParameterComponent::updateFromDelegate(bool notify)
{
    if (delegate == nullptr)
        return false;

    const float current = delegate->getParameterValue(parameterIndex);
    if (current == value)
        return false;

    setValue(current);
    if (notify)
        delegate->parameterChanged(this, parameterIndex, value);
    return true;
}

void MVParameterComponent::mouseEnter(const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->parameterMouseEnter(this, parameterIndex);
}

void MVParameterComponent::mouseExit(const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->parameterMouseExit(this, parameterIndex);
}

float MVParameterComponent::travelFor(int length)
{
    constexpr int minTravelPixels = 60;
    return static_cast<float>(std::max(minTravelPixels, length));
}

void MVParameterComponent::beginGesture(int index)
{
    if (std::ranges::count(gestureIndices, index) > 0)
        return;

    // A host overwrites the parameter's automation until the gesture ends, and the mouse-up may never come.
    // JUCE tells no component that a parent was hidden, hence the listening.
    if (!isInGesture())
        for (juce::Component* component = this; component != nullptr;
             component = component->getParentComponent())
            watched.emplace_back(component)->addComponentListener(this);

    gestureIndices.push_back(index);
    if (delegate != nullptr)
        delegate->parameterGestureBegin(this, index);
}

void MVParameterComponent::endGestures()
{
    for (auto* component : std::exchange(watched, {}))
        component->removeComponentListener(this);

    for (const int index : std::exchange(gestureIndices, {}))
        if (delegate != nullptr)
            delegate->parameterGestureEnd(this, index);
}

void MVParameterComponent::changeValue(float newValue)
{
    setValue(std::clamp(newValue, 0.0f, 1.0f));
    if (delegate != nullptr)
        delegate->parameterChanged(this, parameterIndex, value);
}

void MVParameterComponent::changeValueInOneGesture(float newValue)
{
    beginGesture(parameterIndex);
    changeValue(newValue);
    endGestures();
}

void MVParameterComponent::componentVisibilityChanged(juce::Component& component)
{
    if (!component.isVisible())
        endGestures();
}

void MVParameterComponent::componentEnablementChanged(juce::Component&)
{
    if (!isEnabled())
        endGestures();
}

void refreshParameterComponents(juce::Component& root)
{
    // A copy, because a new value may add or remove children.
    const auto children = root.getChildren();
    for (auto* child : children)
    {
        auto* const control = dynamic_cast<MVParameterComponent*>(child);
        if (control == nullptr)
            refreshParameterComponents(*child);
        else if (control->getParameterIndex() != MVParameterComponent::unbound)
            control->updateFromDelegate(false);
    }
}

} // namespace velvane
