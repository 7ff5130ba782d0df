/*
 * Moves sound through delay lines four lanes at a time, for the pre-delay and the two kinds of
 * comb. The pre-delay blends two taps on one line. The combs share one damped read for their
 * loops; the modulated one takes its output from a moving point on the same line. A comb's
 * feedback gain is worked out from its line's delay, so set the delay before the decay.
 */
#include "effects/reverb/ReverbDelays.h"

#include "dsp/BiquadDesign.h"
#include "dsp/FastMath.h"

namespace velvane
{
namespace
{

constexpr unsigned spareFrames = 4;

} // namespace

void sizeToHold(SimdDelayLine& line, float longestFrames)
{
    line.setSize(static_cast<unsigned>(longestFrames) + spareFrames);
}

void PreDelayLine::reset(Float4 delay)
{
    tapDelays.fill(delay);
    tapGains[activeTap] = 1.0f;
    tapGains[1 - activeTap] = 0.0f;
    fadeCountdown = 0;
}

void PreDelayLine::startCrossFade(Float4 delay)
{
    activeTap = 1 - activeTap;
    tapDelays[activeTap] = delay;
    tapGains[activeTap] = 0.0f;
    fadeCountdown = fadeFrames;
}

Float4 PreDelayLine::process(Float4 x)
{
    if (isCrossFading())
        fadeBy(1);

    // Written before it is read, so that a delay of 0 gives the input and not the oldest frame.
    line.write(x);
    Float4 y;
    for (size_t tap = 0; tap < tapDelays.size(); ++tap)
    {
        const Float4 whole = truncate(tapDelays[tap]);
        y += line.readBetween(whole + 1.0f, tapDelays[tap] - whole) * tapGains[tap];
    }
    return y;
}

void PreDelayLine::skip(size_t frames)
{
    if (isCrossFading())
        fadeBy(static_cast<int>(std::min<size_t>(frames, static_cast<size_t>(fadeCountdown))));
}

// The two gains add up to 1 throughout: 1024 frames into a fade of 4096, the old tap has 0.75 and
// the new one 0.25.
void PreDelayLine::fadeBy(int frames)
{
    fadeCountdown -= frames;
    const float oldGain = static_cast<float>(fadeCountdown) / fadeFrames;
    tapGains[1 - activeTap] = oldGain;
    tapGains[activeTap] = 1.0f - oldGain;
}

Float4 dampingCoefficient(float sampleRate, float frequencyHz)
{
    const float w = limitDesignFrequency(sampleRate, frequencyHz) * twoPi / std::trunc(sampleRate);
    const Float4 k = 2.0f - fastCos4(w);
    return sqrt(k * k - 1.0f) - k;
}

void DampedComb::clear()
{
    line.clear();
    dampState = Float4();
}

void DampedComb::setDecay(float sampleRate, float seconds)
{
    // Works out to 10^(-3 * delay / decay): a delay of 0.05 s with a decay of 1 s gives about
    // 0.71.
    const Float4 exponent = line.getDelay() / sampleRate * -3000.0f;
    feedbackGain = fastExp4(std::numbers::ln10_v<float> * exponent / (seconds * 1000.0f));
}

void DampedComb::setDamping(Float4 coefficient)
{
    dampCoefficient = coefficient;
    // Gives the low pass a gain of 1 at 0 Hz, so damping leaves the decay of the lowest
    // frequencies alone.
    dampGain = 1.0f + coefficient;
}

Float4 ModulatedComb::process(float x, float sampleRate)
{
    const Float4 wander = depth * (0.5f * lfo.read(0.0f) + 0.5f);
    lfo.advance(rateHz, sampleRate);

    const Float4 whole = truncate(wander);
    const Float4 y = line.readBetween(truncate(line.getDelay()) + whole, wander - whole);
    line.write(feedbackGain * readDamped() + x);
    return y;
}

} // namespace velvane
