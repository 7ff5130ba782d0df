#pragma once

// The real editor on a real processor, worked from outside: by mouse, at the places where a player sees
// the controls, with a log of what the host is told. Make the data folder first.

#include "core/StateBlob.h"
#include "editor/ElectricPianoAudioProcessorEditor.h"
#include "support/Components.h"
#include "support/DataFolder.h"
#include "support/Mouse.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

namespace velvane::test
{

using Place = juce::Point<int>;

namespace place
{
inline constexpr Place gear{22, 22}, pianoButton{180, 345};
inline constexpr Place bass{420, 340}, treble{493, 340}, drive{612, 340}, output{915, 335};
inline constexpr Place reverbPopup{866, 141}, delayPopup{866, 240}, notePopup{639, 220};
inline constexpr Place reverbList{940, 141}, roomList{940, 192}, cabinetList{740, 330};
inline constexpr Place mono{824, 367}, stereo{824, 395};
inline constexpr Place delayTime{681, 217}, chorusPad{108, 484};
inline constexpr Place nowhere{330, 100};

inline Place pianoCell(int index, int numPianos)
{
    return {419 + 228 * (index % 2), 347 - 72 * ((numPianos - 1) / 2 - index / 2)};
}
} // namespace place

class OpenWindow final : private juce::AudioProcessorListener
{
public:
    OpenWindow()
    {
        processor.addListener(this);
        hostWindow.setBounds(0, 0, 1024, 576);
        hostWindow.setVisible(true);
        reopen();
    }

    ~OpenWindow() override
    {
        editor = nullptr;
        processor.removeListener(this);
    }

    void reopen()
    {
        editor = nullptr;
        editor = std::make_unique<ElectricPianoAudioProcessorEditor>(processor);
        hostWindow.addAndMakeVisible(*editor);
    }

    Mouse mouseAt(Place place) { return {*editor, place}; }

    void clickOn(const std::vector<Place>& places)
    {
        for (const auto place : places)
            click(*editor, place);
    }

    /** The component of that type under the mouse, or around what is under it. */
    template <typename Type>
    Type& at(Place place)
    {
        for (auto* component = editor->getComponentAt(place); component;
             component = component->getParentComponent())
            if (auto* match = dynamic_cast<Type*>(component))
                return *match;
        throw std::runtime_error("Something else is at " + place.toString().toStdString());
    }

    float valueOf(Parameter parameter) { return processor.getParameters()[indexOf(parameter)]->getValue(); }

    /** As the host's automation does: the window finds out at its next tick. */
    void automate(Parameter parameter, float value)
    {
        processor.getParameters()[indexOf(parameter)]->setValue(value);
    }

    /** Runs each of the window's timers once, however slow the machine is. */
    void tick()
    {
        editor->timerCallback();
        for (auto* timer : findAll<juce::Timer>(*editor))
            timer->timerCallback();
    }

    /** The window hears of it with the next messages. */
    void restore(const StateBlob& state)
    {
        juce::MemoryBlock bytes;
        state.appendTo(bytes);
        processor.setStateInformation(bytes.getData(), static_cast<int>(bytes.getSize()));
    }

    /** Every effect running, the delay at its free time, and all else half way. */
    static StateBlob middlingState()
    {
        StateBlob state;
        for (const auto& spec : parameterSpecs)
            state.parameters[static_cast<size_t>(spec.index)] =
                spec.kind == ParameterKind::continuous ? 0.5f : 0.0f;
        state.parameters[indexOf(Parameter::delaySync)] = 0.0f;
        return state;
    }

    /** Restores a state, lets the window catch up, and starts the log afresh. */
    void show(const StateBlob& state = middlingState())
    {
        restore(state);
        processor.dispatchPendingMessages();
        log.clear();
    }

    /** For each parameter that the host has heard of: "(" a gesture begun, "=" new values, ")" its end. */
    using Log = std::map<Parameter, std::string>;
    Log log;

    ElectricPianoAudioProcessor processor;
    juce::Component hostWindow;
    std::unique_ptr<ElectricPianoAudioProcessorEditor> editor;

private:
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int i) override
    {
        log[Parameter{i}] += '(';
    }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int i) override
    {
        log[Parameter{i}] += ')';
    }

    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float) override
    {
        if (auto& entry = log[Parameter{index}]; !entry.ends_with('='))
            entry += '=';
    }
};

} // namespace velvane::test
