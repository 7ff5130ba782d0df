#pragma once

// The preamp's last stage: a feed-forward compressor with a hard knee. Its make-up gain is half of what
// it takes from a full-scale signal. Attack and release smooth the square of the reduction in dB. It rests
// on silence (dsp/Silence.h) once its reduction has faded away and its look-ahead holds only silence.

#include "dsp/Silence.h"
#include "effects/DelayRing.h"

#include <span>

namespace velvane
{

class LookaheadCompressor : public RestsOnSilence
{
public:
    struct Settings
    {
        float thresholdDb, ratio, attackSeconds, releaseSeconds, lookaheadSeconds;
    };

    /** No look-ahead: a player would feel it as latency. */
    static constexpr Settings preampLimiter{.thresholdDb = -6.0f,
                                            .ratio = 1000.0f,
                                            .attackSeconds = 0.005f,
                                            .releaseSeconds = 0.02f,
                                            .lookaheadSeconds = 0.0f};

    void prepare(float sampleRate, const Settings& settings);
    void process(std::span<float> samples);

private:
    bool holdsNothing() const;

    DelayRing lookahead;
    int lookaheadSamples = 0;
    float thresholdDb = 0.0f, thresholdGain = 1.0f;
    float slope = 0.0f; // dB of gain for each dB above the threshold
    float makeupDb = 0.0f;
    float attackCoef = 1.0f, releaseCoef = 1.0f;
    float envelope = 0.0f;
};

} // namespace velvane
