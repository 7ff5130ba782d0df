#pragma once

// What the window says about a parameter's value.

#include "core/ParameterSpecs.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace velvane
{

/** The two parameters that a modulation pad moves together. */
struct PadParameters
{
    Parameter rate, depth;
};

inline constexpr PadParameters chorusPad{Parameter::chorusRate, Parameter::chorusDepth};
inline constexpr PadParameters phaserPad{Parameter::phaserRate, Parameter::phaserDepth};
inline constexpr PadParameters tremoloPad{Parameter::tremoloRate, Parameter::tremoloDepth};
inline constexpr PadParameters vibratoPad{Parameter::vibratoRate, Parameter::vibratoDepth};

/** The pad that moves this parameter, if any does. */
std::optional<PadParameters> findPad(Parameter parameter);

/** A value in its own unit, in the format that goes with the unit's tag. */
juce::String formatValue(std::string_view unit, float value);

/** A normalised position as -100% to 100%. */
juce::String formatBipolarPercent(float position);

} // namespace velvane
