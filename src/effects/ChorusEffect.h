#pragma once

// Three delayed voices for each channel, a third of a cycle apart, swept by a fixed slow sine and one at
// the chosen rate. Call process() for every block: bypassing fades the chorus out, and then it rests with
// its sweep standing still; the first block after prepare() starts at its settings, faded out if bypassed.
// It also rests on silence (dsp/Silence.h), sweeping on.

#include "dsp/LinearRamp.h"
#include "dsp/Silence.h"
#include "dsp/SimdDelayLine.h"
#include "effects/SineLfo.h"

namespace velvane
{

class ChorusEffect : public RestsOnSilence
{
public:
    struct Settings
    {
        bool bypassed;
        float depth, rateHz, width;
    };

    void prepare(float newSampleRate);
    void process(std::span<Float4> frames, const Settings& settings);

private:
    using ChorusLfo = SineLfo<4096>;

    void startAt(const Settings& settings);

    /** From 0 to 1 for the three voices, in lanes 0 to 2. */
    Float4 nextSweep(float rateHz);
    static Float4 sweepRatesHz(float rateHz);

    float sampleRate = 44100.0f;
    float baseDelay = 0.0f; // the whole sweep, in samples
    ChorusLfo lfo;
    SimdDelayLine lineLeft, lineRight;
    LinearRamp depthRamp, widthRamp, levelRamp;
    bool justPrepared = false;
};

} // namespace velvane
