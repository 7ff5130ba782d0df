/*
 * Adds a reverb to two channels in place: the input is scaled into scratch buffers, run through
 * the engine there and added back to the dry signal. Presets are read on the calling thread under
 * a mutex and published through a hand-over, from which process() takes the newest before anything
 * else. Bypass and silence then end a block early, and what remains is worked in slices.
 */
#include "effects/reverb/ReverbUnit.h"

#include "dsp/Confine.h"
#include "resources/EmbeddedResources.h"

#include <functional>

namespace velvane
{
namespace
{

// The scratch buffers get this length once, in the constructor, so process() need not allocate: a
// block of 40000 frames is worked as 16000, 16000 and 8000.
constexpr size_t maxSliceLength = 16000;
constexpr float sendGain = 3.0f;

} // namespace

ReverbUnit::ReverbUnit() : scratchLeft(maxSliceLength), scratchRight(maxSliceLength)
{
    selectPreset(0);
}

void ReverbUnit::prepare(double sampleRate)
{
    // selectPreset() and loadPreset() lock the same mutex further down this call, which is why it
    // must be recursive.
    const std::scoped_lock lock(presetMutex);
    selectPreset(presetIndex);
    takeNewPreset();

    engine.prepare(static_cast<float>(sampleRate));
    justPrepared = true;
}

void ReverbUnit::process(std::span<float> left, std::span<float> right, const Settings& settings)
{
    takeNewPreset();

    // Only the step into bypass clears the engine; later bypassed blocks skip the work.
    if (settings.bypassed && !bypassed)
        engine.clear();
    bypassed = settings.bypassed;
    if (bypassed)
    {
        levelRamp.reset(settings.level * sendGain);
        return;
    }

    const size_t length = left.size();
    levelRamp.setTarget(settings.level * sendGain, static_cast<int>(std::min(length, maxSliceLength)));
    engine.setDecayTarget(settings.decaySeconds);
    engine.setSpreadTarget(settings.width);
    // A bypassed block returns before this point and leaves the flag set, so the first block
    // really worked is the one that starts without glides.
    if (std::exchange(justPrepared, false))
    {
        levelRamp.finish();
        engine.endGlides();
    }

    if (rest.mayRest(length, isSilent(left) && isSilent(right), [this] { return engine.holdsNothing(); }))
    {
        levelRamp.skip(length);
        engine.skip(length);
        return;
    }

    for (size_t start = 0; start < length; start += maxSliceLength)
    {
        const size_t count = std::min(length - start, maxSliceLength);
        processSlice(left.subspan(start, count), right.subspan(start, count));
    }
}

void ReverbUnit::takeNewPreset()
{
    if (const auto* preset = presetHandOver.take())
        engine.setPreset(*preset);
}

void ReverbUnit::processSlice(std::span<float> left, std::span<float> right)
{
    const std::span wetLeft(scratchLeft.data(), left.size()), wetRight(scratchRight.data(), right.size());
    for (size_t i = 0; i < left.size(); ++i)
    {
        // One step of the ramp serves both channels; a call for each would run it at double speed.
        const float gain = levelRamp.next();
        wetLeft[i] = gain * left[i];
        wetRight[i] = gain * right[i];
    }

    // A sample that is not a number would go round the combs for ever.
    confine(wetLeft, busLimit);
    confine(wetRight, busLimit);
    engine.process(wetLeft, wetRight);

    std::ranges::transform(left, wetLeft, left.begin(), std::plus());
    std::ranges::transform(right, wetRight, right.begin(), std::plus());
}

void ReverbUnit::selectPreset(int index)
{
    const std::scoped_lock lock(presetMutex);

    // A negative index becomes a huge size_t, so one comparison catches both ends: -1 and an index
    // past the end both choose 0.
    const size_t chosen =
        static_cast<size_t>(index) < reverbPresetResources.size() ? static_cast<size_t>(index) : 0;
    presetIndex = static_cast<int>(chosen);
    const auto bytes = findEmbeddedResource(reverbPresetResources[chosen]);
    loadPreset(bytes.data(), static_cast<int>(bytes.size()));
}

void ReverbUnit::loadPreset(const void* data, int size)
{
    const std::scoped_lock lock(presetMutex);
    presetHandOver.publish(ReverbPreset::read(data, size));
}

} // namespace velvane
