#pragma once

// Everything that makes one piano sound unlike another. A plain record: a default-constructed one is
// the built-in piano, and load() lays a pack's model blob over it.

#include "voice/BreakpointCurve.h"

namespace velvane
{

inline constexpr int numMidiNotes = 128;

struct VoicingBand
{
    float frequencyHz, q, gain;

    bool operator==(const VoicingBand&) const = default;
};

struct PianoModel
{
    static constexpr size_t pointsPerCurve = 6;
    using Curve = BreakpointCurve<pointsPerCurve>;

    static constexpr Curve level(float value)
    {
        return {{{{40, value}, {60, value}, {70, value}, {80, value}, {90, value}, {110, value}}}};
    }

    /** Cannot fail. What a short blob does not reach stays as the last piano left it. */
    void load(const void* data, int size);

    /** A copy that is safe to play: every value finite and within wide limits that no sound model meets. */
    PianoModel playable() const;

    bool operator==(const PianoModel&) const = default;

    // Tuning: A4 moves by keyDetune x detuneByKey x detuneAmount x 20 Hz.
    std::array<float, numMidiNotes> keyDetune{};
    Curve detuneByKey = level(1.0f);
    float detuneAmount = 0.0f;

    // The carrier: the tone that is heard.
    Curve carrierDecayByKey{{{{30, 1.0f}, {40, 1.0f}, {50, 1.0f}, {60, 1.0f}, {84, 0.25f}, {94, 0.25f}}}};
    Curve carrierLevelByKey{{{{64, 1.0f}, {74, 1.0f}, {84, 1.0f}, {96, 0.5f}, {106, 0.5f}, {116, 0.5f}}}};
    Curve carrierPhaseByKey{{{{65, 0.0f}, {72, 0.25f}, {77, 0.25f}, {79, 0.5f}, {89, 0.5f}, {99, 0.5f}}}};
    Curve carrierVelocityExponentByKey = level(1.0f);
    Curve carrierSaturationByKey = level(0.0f);
    Curve envelopeExponentByKey = level(1.0f);
    float toneLevel = 1.0f;
    float decayShortening = 0.0f;
    float carrierTilt = 0.0f; // cuts the fundamental and lifts the octave by 5 + 5 x tilt dB
    float carrierVelocityExponent = 1.0f;
    float carrierAttackMs = 5.0f;
    float releaseTime = 0.0f;

    // The modulator: the bark.
    Curve modulatorDecayByKey{{{{40, 1.9f}, {60, 1.0f}, {84, 0.1f}, {94, 0.1f}, {104, 0.1f}, {114, 0.1f}}}};
    Curve modulationDepthByKey{{{{30, 2.7f}, {40, 2.7f}, {60, 1.25f}, {87, 0.0f}, {97, 0.0f}, {107, 0.0f}}}};
    Curve feedbackByVelocity{
        {{{55, 1.0f}, {65, 1.0f}, {75, 1.0f}, {107, 0.15f}, {117, 0.05f}, {127, 0.05f}}}};
    Curve modulatorSaturationByKey = level(0.0f);
    Curve harmonicGlideStartByKey = level(1.0f);
    Curve harmonicGlideTimeByKey = level(0.0f); // seconds
    float harmonicBalance = 0.0f;
    float feedbackVelocityExponent = 1.0f;
    float modulatorVelocityExponent = 1.0f;

    // The partial: a bell at seven times the pitch, struck at note-on and again at note-off.
    Curve partialLevelByKey{{{{40, 1.0f}, {50, 1.0f}, {60, 1.0f}, {84, 0.0f}, {94, 0.0f}, {104, 0.0f}}}};
    float partialLevel = 1.0f;
    float partialVelocityExponent = 1.0f;
    float releasePartialLevel = 0.4f;
    float releasePartialTime = 0.25f;

    // The pickup: a peak filter on each voice's fundamental.
    Curve pickupGainByKey = level(1.0f);
    Curve pickupGainByVelocity{{{{55, 1.0f}, {65, 1.0f}, {75, 1.0f}, {107, 1.0f}, {117, 1.0f}, {127, 1.0f}}}};

    // The key noises.
    Curve noteOnLevelByKey = level(1.0f);
    Curve noteOffLevelByKey = level(1.0f);
    float noteOnVelocityExponent = 1.0f;
    float noteOffVelocityExponent = 1.0f;
    float noteOnLevel = 0.3f;
    float noteOffLevel = 0.07f;
    std::array<VoicingBand, 4> sampleEq{
        // low shelf, peak, peak, high shelf
        {{100.0f, 0.7f, 1.0f}, {500.0f, 0.7f, 1.0f}, {2500.0f, 0.7f, 1.0f}, {6000.0f, 0.7f, 1.0f}}};

    // The preamp.
    VoicingBand voicingPeakA{1000.0f, 0.707f, 1.0f};
    float preDriveGain = 1.0f;
    std::array<float, 4> driveVoicing{};
    VoicingBand voicingPeakB{1000.0f, 0.707f, 1.0f};
};

} // namespace velvane
