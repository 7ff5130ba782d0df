#pragma once

// The base of every control that shows a parameter. Bind it with an index and a delegate that outlives it,
// and call refreshParameterComponents() on the window now and then to keep it in step.

#include "kit/MVParameterDelegate.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace velvane
{

class MVParameterComponent : public juce::Component, private juce::ComponentListener
{
public:
    static constexpr int unbound = -1;

    ~MVParameterComponent() override;

    void setDelegate(MVParameterDelegate* newDelegate) { delegate = newDelegate; }
    void setParameterIndex(int index) { parameterIndex = index; }
    int getParameterIndex() const { return parameterIndex; }

    /** Tells nobody, and does nothing if the control shows that value already. */
    void setValue(float newValue, bool shouldRepaint = true);
    void setDisplayedValue(float newValue) { setValue(newValue); }
    float getValue() const { return value; }
    float getValueForDisplay() const { return getValue(); }

    /** Takes the delegate's value and returns whether it was a new one; `notify` reports that back. */
    virtual bool updateFromDelegate(bool notify);

    void mouseEnter(const juce::MouseEvent&) override;
    void mouseExit(const juce::MouseEvent&) override;

protected:
    static constexpr float fineDragFactor = 0.1f; // while Alt is held

    /** The pixels of drag that stand for a control's length: a tiny control must not be twitchy. */
    static float travelFor(int length);

    /** Brings the picture in line with `value`. */
    virtual void showValue() { repaint(); }

    /** A control may hold gestures on several parameters. They end by themselves when it or one of its
        parents is disabled, hidden, removed or destroyed, so a drag must ask isInGesture(). */
    void beginGesture(int index);
    void endGestures();
    bool isInGesture() const { return !gestureIndices.empty(); }

    /** Confines the value to 0..1, shows it and reports it. */
    void changeValue(float newValue);
    void changeValueInOneGesture(float newValue);

    MVParameterDelegate* delegate = nullptr;
    float value = 0.0f;
    int parameterIndex = unbound;

private:
    void componentVisibilityChanged(juce::Component& component) override;
    void componentEnablementChanged(juce::Component&) override;
    void componentParentHierarchyChanged(juce::Component&) override { endGestures(); }
    void componentBeingDeleted(juce::Component&) override { endGestures(); }

    bool isValueShown = false;
    std::vector<int> gestureIndices;
    std::vector<juce::Component*> watched; // the control and its parents, while a gesture is open
};

/** Updates every bound control below `root`. Controls nested in a control are that control's business. */
void refreshParameterComponents(juce::Component& root);

} // namespace velvane
