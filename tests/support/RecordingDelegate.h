#pragma once

// Stands in for the parameters behind a control, and writes down what the control tells it:
//
//   EXPECT_EQ(delegate.takeLog(), "begin 7, 7=0.250, end 7");

#include "kit/MVParameterDelegate.h"

#include <map>
#include <string>
#include <utility>

namespace velvane::test
{

class RecordingDelegate : public MVParameterDelegate
{
public:
    /** All that has happened since the last call. */
    std::string takeLog() { return std::exchange(log, {}).joinIntoString(", ").toStdString(); }

    void parameterChanged(MVParameterComponent*, int index, float value) override
    {
        values[index] = value;
        log.add(juce::String(index) + "=" + juce::String(value, 3));
    }

    void parameterMouseEnter(MVParameterComponent*, int index) override { note("enter", index); }
    void parameterMouseExit(MVParameterComponent*, int index) override { note("exit", index); }
    void parameterGestureBegin(MVParameterComponent*, int index) override { note("begin", index); }
    void parameterGestureEnd(MVParameterComponent*, int index) override { note("end", index); }

    float getParameterDefaultValue(int index) override { return defaults[index]; }
    float getParameterValue(int index) override { return values[index]; }

    std::map<int, float> values, defaults;

private:
    void note(const juce::String& event, int index) { log.add(event + " " + juce::String(index)); }

    juce::StringArray log;
};

} // namespace velvane::test
