#pragma once

// The 40 parameters that the host sees. Their order, names and ranges are in every saved project and
// preset, so none may change. Every switch is a bypass: its stage runs while it is below 0.5.

#include "dsp/ParameterSpec.h"

#include <array>

namespace velvane
{

enum class Parameter
{
    bass,
    treble,
    drive,
    chorusBypass,
    chorusDepth,
    chorusRate,
    chorusWidth,
    vibratoBypass,
    vibratoDepth,
    vibratoRate,
    vibratoShape,
    vibratoWidth,
    tremoloBypass,
    tremoloDepth,
    tremoloRate,
    tremoloShape,
    tremoloWidth,
    phaserBypass,
    phaserDepth,
    phaserRate,
    phaserWidth,
    phaserMix,
    delayBypass,
    delayFilterType,
    delayFilterCutoff,
    delayFilterResonance,
    delayFeedback,
    delayTime,
    delaySync,
    delayWidth,
    delayLevel,
    reverbBypass,
    reverbDecayTime,
    reverbWidth,
    reverbLevel,
    cabinetBypass,
    roomBypass,
    roomWidth,
    roomMix,
    outputGain,
};

inline constexpr int numParameters = 40;

constexpr int indexOf(Parameter parameter)
{
    return static_cast<int>(parameter);
}

extern const std::array<ParameterSpec, numParameters> parameterSpecs;

inline const ParameterSpec& specOf(Parameter parameter)
{
    return parameterSpecs[static_cast<size_t>(parameter)];
}

/** How a continuous range bends, by its unit tag; 1 is a straight line. */
float skewExponent(std::string_view unit);

float skewedFrom0To1(float start, float end, float position, float exponent);
float skewedTo0To1(float start, float end, float value, float exponent);

/** A value in the parameter's own unit (of a choice: the item) as the host and the state hold it, 0..1. */
float toNormalised(const ParameterSpec& spec, float value);

} // namespace velvane
