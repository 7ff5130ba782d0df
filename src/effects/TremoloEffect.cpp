/*
 * Multiplies each frame by a gain that swings between about 1 and 1 minus the depth. process()
 * takes phase, shape and depth from swing for two frames at a time, and waveAt() turns the first
 * two into the wave.
 */
#include "effects/TremoloEffect.h"

#include "dsp/FastMath.h"

#include <limits>

namespace velvane
{
namespace
{

constexpr float smallestBase = std::numeric_limits<float>::min(); // 0 has no logarithm

/** From -1 to 1; a plain sine at shape 1. */
Float4 waveAt(Float4 phase, float shape)
{
    // Shape 2 cubes the phase: 0.5 becomes 0.125, and half the cycle is not reached until phase
    // 0.79.
    if (shape > 1.0f)
        return fastSin4(twoPi * fastPow4(phase, 2.0f * shape - 1.0f));

    // The power acts on the magnitude, and the sign is put back afterwards. Shape 0.3 gives an
    // exponent of about 0.16, which lifts a sine of 0.1 to 0.69.
    const auto exponent = static_cast<float>((shape - 1.0) * 1.2 + 1.00001);
    const Float4 sine = fastSin4(twoPi * phase);
    const Float4 magnitude = fastPow4(max(abs(sine), smallestBase), exponent);
    return select(sine < 0.0f, -magnitude, magnitude);
}

/** For two frames at once (effects/FramePair.h), whose shapes are in lanes 0 and 2. */
Float4 waveAt(Float4 phase, Float4 shape)
{
    const float first = shape[0], second = shape[2];
    if (first == second)
        return waveAt(phase, first);
    return shuffle<0, 1, 2, 3>(waveAt(phase, first), waveAt(phase, second));
}

} // namespace

void TremoloEffect::process(std::span<Float4> frames, const Settings& settings)
{
    if (settings.bypassed)
        return;

    swing.setTargets(settings, frames.size());

    // It holds nothing of the signal.
    if (rest.mayRest(frames.size(), isSilent(frames), [] { return true; }))
    {
        swing.skip(frames.size());
        return;
    }

    swing.catchUp();

    for (size_t i = 0; i < frames.size(); i += 2)
    {
        // With an odd number of frames the last pass has only one, and frames[i + 1] would lie
        // past the end.
        const bool hasSecond = i + 1 < frames.size();
        const auto [phase, shape, depth] = swing.nextPair(hasSecond);
        const Float4 dip = waveAt(phase, shape) * 0.5f + 0.50001f;
        const Float4 gains = 1.0f - depth * dip;

        frames[i] *= framePair::first(gains);
        if (hasSecond)
            frames[i + 1] *= framePair::second(gains);
    }
}

} // namespace velvane
