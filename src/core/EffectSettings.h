/*
 * Maps one block's parameter values onto the settings struct of each effect, one function per
 * effect and with no state kept between calls. Most continuous values pass through in the
 * parameter's own unit; the tone gains and the phaser mix are converted on the way. Switches go
 * through isSet, so an effect is told of its bypass as a plain bool.
 */
#pragma once

// Which parameters each effect takes, and in what unit.

#include "core/HostParameters.h"
#include "dsp/FastMath.h"
#include "effects/ChorusEffect.h"
#include "effects/PhaserEffect.h"
#include "effects/TempoDelay.h"
#include "effects/ToneControl.h"
#include "effects/TremoloEffect.h"
#include "effects/VibratoEffect.h"

namespace velvane
{

inline ToneControl::Settings toneSettings(const ParameterValues& values)
{
    // Both parameters run from -12 to 12 decibels, while the tone control takes gains.
    return {.bassGain = dbToGain(values[Parameter::bass]), .trebleGain = dbToGain(values[Parameter::treble])};
}

inline ChorusEffect::Settings chorusSettings(const ParameterValues& values)
{
    return {.bypassed = values.isSet(Parameter::chorusBypass),
            .depth = values[Parameter::chorusDepth],
            .rateHz = values[Parameter::chorusRate],
            .width = values[Parameter::chorusWidth]};
}

inline TremoloEffect::Settings tremoloSettings(const ParameterValues& values)
{
    // Rate and shape arrive here as 0.1 or more, because their ranges start there.
    return {.bypassed = values.isSet(Parameter::tremoloBypass),
            .depth = values[Parameter::tremoloDepth],
            .rateHz = values[Parameter::tremoloRate],
            .shape = values[Parameter::tremoloShape],
            .width = values[Parameter::tremoloWidth]};
}

inline VibratoEffect::Settings vibratoSettings(const ParameterValues& values)
{
    return {.bypassed = values.isSet(Parameter::vibratoBypass),
            .depth = values[Parameter::vibratoDepth],
            .rateHz = values[Parameter::vibratoRate],
            .shape = values[Parameter::vibratoShape],
            .width = values[Parameter::vibratoWidth]};
}

inline PhaserEffect::Settings phaserSettings(const ParameterValues& values)
{
    // The mix is halved: the parameter's 0 to 1 becomes 0 to 0.5, so its default of 1 is passed on
    // as 0.5.
    return {.bypassed = values.isSet(Parameter::phaserBypass),
            .depth = values[Parameter::phaserDepth],
            .rateHz = values[Parameter::phaserRate],
            .width = values[Parameter::phaserWidth],
            .mix = 0.5f * values[Parameter::phaserMix]};
}

inline TempoDelay::Settings delaySettings(const ParameterValues& values, float bpm)
{
    // The tempo is no parameter, so the caller hands it in. The filter type is a choice of two
    // items, "High Pass" read as 0 and "Low Pass" as 1, so isSet is true for low pass.
    return {.bypassed = values.isSet(Parameter::delayBypass),
            .bpm = bpm,
            .sync = values[Parameter::delaySync],
            .timeSeconds = values[Parameter::delayTime],
            .level = values[Parameter::delayLevel],
            .feedback = values[Parameter::delayFeedback],
            .lowPassMode = values.isSet(Parameter::delayFilterType),
            .cutoffHz = values[Parameter::delayFilterCutoff],
            .resonance = values[Parameter::delayFilterResonance],
            .width = values[Parameter::delayWidth]};
}

} // namespace velvane
