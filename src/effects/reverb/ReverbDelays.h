#pragma once

// The delay-based parts of the reverb. Each runs four lanes at once, with a delay of its own in each.
// Delays are in frames; size a part for its longest before setting any.

#include "dsp/Silence.h"
#include "dsp/SimdDelayLine.h"
#include "effects/SineLfo.h"

#include <array>

namespace velvane
{

/** Sizes a line for a delay, with room to interpolate beyond it. */
void sizeToHold(SimdDelayLine& line, float longestFrames);

/** Changes its delay by fading from one tap to another, which neither clicks nor bends the pitch. */
class PreDelayLine
{
public:
    void reset(Float4 delay);
    void startCrossFade(Float4 delay);
    bool isCrossFading() const { return fadeCountdown > 0; }

    Float4 process(Float4 x);

    /** Moves the cross-fade on as processing that many frames would. */
    void skip(size_t frames);

    SimdDelayLine line;

private:
    static constexpr int fadeFrames = 4096;

    void fadeBy(int frames);

    std::array<Float4, 2> tapDelays, tapGains;
    size_t activeTap = 0;
    int fadeCountdown = 0;
};

/** Up to twenty taps on one signal, in groups of four. */
struct EarlyReflectionLine
{
    static constexpr size_t maxGroups = 5;

    float process(float x)
    {
        Float4 sum;
        for (size_t group = 0; group < groupCount; ++group)
            sum += line.readAt(tapDelays[group]) * tapGains[group];
        line.write(x);
        return sumLanes(sum)[0];
    }

    SimdDelayLine line;
    std::array<Float4, maxGroups> tapDelays, tapGains;
    size_t groupCount = 0;
};

/** Schroeder's all-pass. */
struct ReverbAllPass
{
    Float4 process(Float4 x)
    {
        const Float4 delayed = select(equal(line.getDelay(), 0.0f), x, line.read());
        const Float4 stored = delayed * coefficients + x;
        line.write(stored);
        return delayed - coefficients * stored;
    }

    SimdDelayLine line;
    Float4 coefficients;
};

/** The pole of a comb's low pass, negated. The same for every comb, so worked out once. */
Float4 dampingCoefficient(float sampleRate, float frequencyHz);

/** A feedback comb with a one-pole low pass in its loop. */
class DampedComb
{
public:
    void clear();

    /** Of its filter; its line is asked on its own. */
    bool holdsNothing() const { return isSilent(dampState); }

    /** The loop falls by 60 dB in this time, at the delay that the line has now. */
    void setDecay(float sampleRate, float seconds);
    void setDamping(Float4 coefficient);

    Float4 process(float x)
    {
        const Float4 y = readDamped();
        line.write(feedbackGain * y + feedbackGain * x);
        return y;
    }

    SimdDelayLine line;

protected:
    Float4 readDamped() { return dampState = dampGain * line.read() - dampCoefficient * dampState; }

    Float4 feedbackGain;

private:
    Float4 dampState, dampCoefficient;
    Float4 dampGain = 1.0f;
};

/** A comb whose output is read at a wandering distance behind its loop, so the loop itself stays in tune. */
class ModulatedComb : public DampedComb
{
public:
    void setRate(Float4 hz) { rateHz = hz; }
    void setDepth(Float4 frames) { depth = frames; }

    Float4 process(float x, float sampleRate);

    /** Moves the modulation on as processing that many frames would, once caught up. */
    void skip(size_t frames, float sampleRate) { lfo.owe(rateHz, sampleRate, frames); }
    void catchUp() { lfo.catchUp(); }

private:
    SineLfo<65536> lfo;
    Float4 rateHz, depth;
};

} // namespace velvane
