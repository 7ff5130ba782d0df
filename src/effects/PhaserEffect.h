#pragma once

// Four swept all-pass sections, mixed with the dry signal to cut moving notches. Call process() for every
// block: bypassing fades the phaser out, and then it rests with its sweep standing still; the first block
// after prepare() starts at its settings, faded out if bypassed. It also rests on silence (dsp/Silence.h)
// once its sections have died away, sweeping on.

#include "dsp/Biquad.h"
#include "dsp/LinearRamp.h"
#include "dsp/Silence.h"
#include "effects/SineLfo.h"

namespace velvane
{

class PhaserEffect : public RestsOnSilence
{
public:
    struct Settings
    {
        bool bypassed;
        float depth, rateHz, width;
        float mix; // the all-pass signal's share: the notches are deepest at 0.5
    };

    void prepare(float newSampleRate);
    void process(std::span<Float4> frames, const Settings& settings);

private:
    void startAt(const Settings& settings);
    bool holdsNothing() const;
    void skipFrames(size_t count);

    float sampleRate = 44100.0f;
    SineLfo<10000> lfo;
    std::array<Biquad4Filter, 4> sections;
    LinearRamp rateRamp, depthRamp, widthRamp, mixRamp, levelRamp;
    bool justPrepared = false;
};

} // namespace velvane
