#pragma once

// The preamp's first stage: the Bass and Treble shelves, then a fixed presence peak and high cut.
// A new gain glides across the block that brings it; the first block after prepare() starts at its gains.
// It rests on silence (dsp/Silence.h) once its filters have died away.

#include "dsp/Biquad.h"
#include "dsp/LinearRamp.h"
#include "dsp/Silence.h"

#include <span>

namespace velvane
{

class ToneControl : public RestsOnSilence
{
public:
    /** Linear and positive. */
    struct Settings
    {
        float bassGain, trebleGain;
    };

    void prepare(double newSampleRate);
    void process(std::span<float> samples, const Settings& settings);

private:
    struct Shelf
    {
        BiquadFilter filter;
        LinearRamp gainRamp;
        float designedGain = 0.0f;

        /** Steps the ramp. True when the filter has to be designed again, for designedGain. */
        bool advance();
    };

    bool holdsNothing() const;

    Shelf bass, treble;
    BiquadFilter presencePeak, highCut;
    double sampleRate = 44100.0;
    bool justPrepared = false;
};

} // namespace velvane
