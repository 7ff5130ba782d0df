/*
 * Replaces each frame with an earlier one from a delay line, at a distance that swing keeps
 * moving. Frames are not written to the line while the effect rests, so it rests only after
 * silence as long as the line.
 */
#include "effects/VibratoEffect.h"

#include "dsp/FastMath.h"

namespace velvane
{
namespace
{

constexpr float fullSwingSeconds = 0.005f;
constexpr unsigned spareFrames = 8;

} // namespace

void VibratoEffect::prepare(float sampleRate)
{
    fullSwingSamples = sampleRate * fullSwingSeconds;
    line.setSize(static_cast<unsigned>(fullSwingSamples) + spareFrames);
    swing.prepare(sampleRate);
}

void VibratoEffect::process(std::span<Float4> frames, const Settings& settings)
{
    if (settings.bypassed)
        return;

    swing.setTargets(settings, frames.size());

    // The line gives back only what was written within its length.
    const auto lineLength = static_cast<size_t>(line.size());
    if (rest.mayRest(frames.size(), isSilent(frames), [&] { return rest.heardOnlySilenceFor(lineLength); }))
    {
        swing.skip(frames.size());
        return;
    }

    swing.catchUp();

    const auto delayBy = [this](Float4& frame, Float4 delay)
    {
        // The read comes before the write, so the newest frame in the line is the previous one.
        // The write comes before the frame is replaced, or the line would take in its own output.
        const Float4 delayed = line.readAt(delay);
        line.write(frame);
        frame = delayed;
    };
    for (size_t i = 0; i < frames.size(); i += 2)
    {
        const bool hasSecond = i + 1 < frames.size();
        const auto [phase, shape, depth] = swing.nextPair(hasSecond);
        const Float4 wave = 0.5f * fastSin4(twoPi * fastPow4(phase, shape)) + 0.5f;
        // At 48 kHz, depth 0.5 at the top of the wave gives 240 * 0.5 * 1 + 1 = 121 samples.
        const Float4 delays = fullSwingSamples * depth * wave + 1.0f;

        delayBy(frames[i], framePair::first(delays));
        if (hasSecond)
            delayBy(frames[i + 1], framePair::second(delays));
    }
}

} // namespace velvane
