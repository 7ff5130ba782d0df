#pragma once

// What stands between a control and the parameter it shows. Controls report to it and are refreshed from
// it; they never hold a parameter. Every value is normalised, 0..1. Message thread only.

#include <juce_core/juce_core.h>

namespace velvane
{

class MVParameterComponent;

class MVParameterDelegate
{
public:
    virtual ~MVParameterDelegate() = default;

    virtual void parameterChanged(MVParameterComponent*, int /*index*/, float /*value*/) {}
    virtual void parameterMouseEnter(MVParameterComponent*, int /*index*/) {}
    virtual void parameterMouseExit(MVParameterComponent*, int /*index*/) {}
    virtual void parameterGestureBegin(MVParameterComponent*, int /*index*/) {}

    /** Follows every begin exactly once, at the latest from the control's destructor. */
    virtual void parameterGestureEnd(MVParameterComponent*, int /*index*/) {}

    virtual juce::String getParameterText(int /*index*/) { return "strVal"; }
    virtual juce::String getParameterName(int index) { return "PAR" + juce::String(index); }
    virtual float getParameterDefaultValue(int /*index*/) { return 0.0f; }
    virtual float getParameterValue(int /*index*/) { return 0.0f; }
};

} // namespace velvane
