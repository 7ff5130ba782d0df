/*
 * Walks a PianoModel's fields section by section and passes each by reference to a visitor, so
 * that one visitor can fill the model and another can read it out. The order of the visits is
 * itself the format: a field moved, added or dropped shifts the words after it.
 */
#pragma once

// The layout of a model blob, for its reader and its writer alike: little-endian 32-bit words in eight
// sections, of which all but the first may be missing from the end.

#include "voice/PianoModel.h"

namespace velvane
{

enum class ModelSection
{
    base,
    modulatorVelocity,
    envelopeExponent,
    carrierVelocity,
    voicingPeaks,
    noiseAndDetuneCurves,
    saturationAndGlide,
    sampleEq,
};

inline constexpr int numModelSections = 8;
// 385 words of four bytes: 258 in base, then 1, 12, 12, 6, 36, 48 and 12.
inline constexpr size_t fullModelBlobBytes = 1540;

/** Calls `word` with each int32_t or float of a section, in file order. The model may be const. */
template <typename Model, typename Visitor>
void forEachModelWord(Model& m, ModelSection section, Visitor&& word)
{
    // A fold over the comma runs left to right, so the order of the arguments is the order in the
    // blob.
    const auto words = [&](auto&... values) { (word(values), ...); };
    const auto interleaved = [&](auto&... curves)
    {
        // Goes point by point across the curves: for curves a and b, a's first key and value, b's
        // first pair, then a's second.
        for (size_t i = 0; i < PianoModel::pointsPerCurve; ++i)
            (words(curves.points[i].key, curves.points[i].value), ...);
    };

    switch (section)
    {
    case ModelSection::base:
        for (auto& detune : m.keyDetune)
            word(detune);
        interleaved(m.carrierDecayByKey, m.modulatorDecayByKey, m.carrierLevelByKey, m.partialLevelByKey,
                    m.modulationDepthByKey, m.carrierPhaseByKey, m.feedbackByVelocity, m.pickupGainByKey,
                    m.pickupGainByVelocity);
        words(m.partialLevel, m.detuneAmount, m.toneLevel, m.decayShortening, m.harmonicBalance,
              m.carrierTilt, m.carrierVelocityExponent, m.partialVelocityExponent,
              m.feedbackVelocityExponent);
        words(m.releaseTime, m.releasePartialLevel, m.releasePartialTime, m.carrierAttackMs, m.preDriveGain,
              m.noteOnVelocityExponent, m.noteOffVelocityExponent, m.noteOnLevel, m.noteOffLevel);
        for (auto& region : m.driveVoicing)
            word(region);
        break;
    case ModelSection::modulatorVelocity:
        word(m.modulatorVelocityExponent);
        break;
    case ModelSection::envelopeExponent:
        interleaved(m.envelopeExponentByKey);
        break;
    case ModelSection::carrierVelocity:
        interleaved(m.carrierVelocityExponentByKey);
        break;
    case ModelSection::voicingPeaks:
        for (auto* peak : {&m.voicingPeakA, &m.voicingPeakB})
            words(peak->frequencyHz, peak->q, peak->gain);
        break;
    case ModelSection::noiseAndDetuneCurves:
        // One call for each curve keeps its twelve words together; a single call with all three
        // would mix their points.
        for (auto* curve : {&m.noteOnLevelByKey, &m.noteOffLevelByKey, &m.detuneByKey})
            interleaved(*curve);
        break;
    case ModelSection::saturationAndGlide:
        interleaved(m.modulatorSaturationByKey, m.carrierSaturationByKey, m.harmonicGlideStartByKey,
                    m.harmonicGlideTimeByKey);
        break;
    case ModelSection::sampleEq:
        // Gain comes before q here, unlike in the voicing peaks.
        for (auto& band : m.sampleEq)
            words(band.frequencyHz, band.gain, band.q);
        break;
    }
}

} // namespace velvane
