/*
 * Creates the JUCE parameter that fits each table row, and reads and restores its value. Reading
 * finds the row by the parameter's index, so the processor must hold its parameters in table
 * order. Restoring has to undo the rounding of the curves that rangeOf installs, which is why it
 * searches for a fitting position.
 */
#include "core/HostParameters.h"

namespace velvane
{
namespace
{

constexpr int versionHint = 1;

juce::NormalisableRange<float> rangeOf(const ParameterSpec& spec)
{
    // An exponent of 1 gets JUCE's own linear range. The others need two functions that are each
    // other's inverse; they capture the exponent by value because the range outlives this call.
    const float exponent = skewExponent(spec.unit);
    if (exponent == 1.0f)
        return {spec.minValue, spec.maxValue};

    return {spec.minValue, spec.maxValue,
            [exponent](float start, float end, float x) { return skewedFrom0To1(start, end, x, exponent); },
            [exponent](float start, float end, float v) { return skewedTo0To1(start, end, v, exponent); }};
}

/** A continuous parameter keeps its value in its own unit, and the way there and back can end a rounding
    step away. Finds the neighbouring position that comes back as the one wanted, if there is one. */
float positionThatReadsBackAs(const juce::RangedAudioParameter& parameter, float wanted)
{
    constexpr int maxSteps = 8;

    float below = wanted, above = wanted;
    // Step 0 tries the wanted position itself, then each step moves one float further down and up.
    // Stepping towards 0 and 1 keeps the candidates inside the range.
    for (int step = 0; step <= maxSteps; ++step)
    {
        for (const float position : {below, above})
            if (parameter.convertTo0to1(parameter.convertFrom0to1(position)) == wanted)
                return position;

        below = std::nextafter(below, 0.0f);
        above = std::nextafter(above, 1.0f);
    }
    return wanted;
}

} // namespace

std::unique_ptr<juce::RangedAudioParameter> createHostParameter(const ParameterSpec& spec)
{
    // The index and the name together form the id, such as "0Bass", so a change to either makes it
    // another parameter to the host.
    const juce::ParameterID id(juce::String(spec.index) + spec.name, versionHint);

    if (spec.kind == ParameterKind::toggle)
        return std::make_unique<juce::AudioParameterBool>(id, spec.name, spec.defaultValue >= 0.5f);

    if (spec.kind == ParameterKind::choice)
    {
        // For a choice maxValue is the number of items, so choiceTexts must hold at least that
        // many.
        const juce::StringArray items(spec.choiceTexts.data(), static_cast<int>(spec.maxValue));
        return std::make_unique<juce::AudioParameterChoice>(id, spec.name, items,
                                                            static_cast<int>(spec.defaultValue));
    }

    return std::make_unique<juce::AudioParameterFloat>(id, spec.name, rangeOf(spec), spec.defaultValue);
}

float readHostParameter(const juce::AudioProcessorParameter& parameter)
{
    const auto& spec = parameterSpecs[static_cast<size_t>(parameter.getParameterIndex())];
    // The cast holds because createHostParameter makes an AudioParameterFloat for this kind.
    if (spec.kind == ParameterKind::continuous)
        return static_cast<const juce::AudioParameterFloat&>(parameter).get();

    // A host may leave a switch anywhere between its two positions.
    return parameter.getValue() >= 0.5f ? 1.0f : 0.0f;
}

void restoreHostParameter(juce::AudioProcessorParameter& parameter, float normalised)
{
    const auto* continuous = dynamic_cast<const juce::AudioParameterFloat*>(&parameter);
    parameter.setValueNotifyingHost(continuous != nullptr ? positionThatReadsBackAs(*continuous, normalised)
                                                          : normalised);
}

ParameterValues::ParameterValues(const juce::AudioProcessor& processor)
{
    // The processor may hold no more than numParameters parameters, or this would write past the
    // array.
    std::ranges::transform(processor.getParameters(), values.begin(),
                           [](const auto* parameter) { return readHostParameter(*parameter); });
}

} // namespace velvane
