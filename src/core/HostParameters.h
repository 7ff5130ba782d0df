#pragma once

// Turns the rows of parameterSpecs into JUCE's parameter objects, and reads them back for a block.

#include "core/ParameterSpecs.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace velvane
{

std::unique_ptr<juce::RangedAudioParameter> createHostParameter(const ParameterSpec& spec);

/** A continuous parameter in its own unit; a switch or a choice as exactly 0 or 1. Takes no lock. */
float readHostParameter(const juce::AudioProcessorParameter& parameter);

/** Sets a parameter and tells the host. What getValue() once gave, it gives again to the last bit. */
void restoreHostParameter(juce::AudioProcessorParameter& parameter, float normalised);

/** Every parameter, read once at the start of a block. */
class ParameterValues
{
public:
    explicit ParameterValues(const juce::AudioProcessor& processor);

    float operator[](Parameter parameter) const { return values[static_cast<size_t>(parameter)]; }
    bool isSet(Parameter switchOrChoice) const { return (*this)[switchOrChoice] != 0.0f; }

private:
    std::array<float, numParameters> values;
};

} // namespace velvane
