/*
 * Blends each channel with the sum of three copies at moving delays. process() aims the ramps,
 * then either rests or works frame by frame: nextSweep() gives three positions, depth and width
 * turn them into delays for each side, and the level ramp crossfades dry and wet.
 */
#include "effects/ChorusEffect.h"

#include <utility>

namespace velvane
{
namespace
{

constexpr float slowRateHz = 0.6f;
constexpr float sweepSamplesAt44100 = 185.0f;
constexpr int fadeSamples = 512;
constexpr float outputGain = 0.55f; // three voices add up to more than the dry signal

/** The sum of the three voices, in every lane. */
Float4 runVoices(SimdDelayLine& line, Float4 delays, Float4 input)
{
    // Read before writing, so the voices hold only samples from earlier frames.
    const Float4 voices = line.readAt(delays);
    line.write(input);
    // The last lane repeats the third voice's delay, and would count that voice twice.
    return sumLanes(replaceLastLane(voices, 0.0f));
}

} // namespace

void ChorusEffect::prepare(float newSampleRate)
{
    sampleRate = newSampleRate;
    // At 44100 Hz this is 185 samples. Full depth and width then ask for at most (185 + 1) * 2 =
    // 372, within the length of 378 set below.
    baseDelay = sampleRate * sweepSamplesAt44100 / 44100.0f;

    // Full width doubles the right channel's delays.
    for (auto* line : {&lineLeft, &lineRight})
        line->setSize(2 * static_cast<unsigned>(baseDelay) + 8);
    justPrepared = true;
}

void ChorusEffect::startAt(const Settings& settings)
{
    depthRamp.reset(settings.depth);
    widthRamp.reset(settings.width);
    levelRamp.reset(settings.bypassed ? 0.0f : 1.0f);
}

void ChorusEffect::process(std::span<Float4> frames, const Settings& settings)
{
    // Comes before the bypass test, so that a first block which is bypassed finds the level
    // already at 0.
    if (std::exchange(justPrepared, false))
        startAt(settings);
    if (settings.bypassed && levelRamp.hasFadedOut())
        return;

    depthRamp.setTarget(settings.depth);
    widthRamp.setTarget(settings.width);
    levelRamp.setTarget(settings.bypassed ? 0.0f : 1.0f, fadeSamples);

    // The lines give back only what was written within their length.
    const auto lineLength = static_cast<size_t>(lineLeft.size());
    if (rest.mayRest(frames.size(), isSilent(frames), [&] { return rest.heardOnlySilenceFor(lineLength); }))
    {
        for (auto* ramp : {&depthRamp, &widthRamp, &levelRamp})
            ramp->skip(frames.size());
        // The sweep still has to cover the rested frames, so catchUp() must run before the next
        // read.
        lfo.owe(sweepRatesHz(settings.rateHz), sampleRate, frames.size());
        return;
    }

    lfo.catchUp();

    for (Float4& frame : frames)
    {
        const Float4 leftDelays = nextSweep(settings.rateHz) * depthRamp.next() * baseDelay + 1.0f;
        const Float4 rightDelays = leftDelays * (1.0f + widthRamp.next());
        const Float4 wet = firstLanes(runVoices(lineLeft, leftDelays, broadcast<0>(frame)),
                                      runVoices(lineRight, rightDelays, broadcast<1>(frame)), 0.0f, 0.0f);

        const float level = levelRamp.next();
        frame = ((1.0f - level) * frame + level * wet) * outputGain;
    }
}

Float4 ChorusEffect::nextSweep(float rateHz)
{
    constexpr float third = 1.0f / 3.0f;
    const Float4 firstTwo = lfo.read({0.0f, 0.0f, third, third});
    const Float4 last = lfo.read(2.0f * third);
    lfo.advance(sweepRatesHz(rateHz), sampleRate);

    // A voice's two sines add up to between -2 and 2, which becomes 0 to 1: a sum of 1 gives 0.75.
    return (shuffle<0, 2, 0, 0>(firstTwo, last) + shuffle<1, 3, 1, 1>(firstTwo, last)) * 0.25f + 0.5f;
}

Float4 ChorusEffect::sweepRatesHz(float rateHz)
{
    // Lanes 0 and 2 hold the slow sine, lanes 1 and 3 the chosen one.
    return {slowRateHz, rateHz, slowRateHz, rateHz};
}

} // namespace velvane
