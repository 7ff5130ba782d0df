/*
 * Runs each frame through a chain of all-pass sections whose centre an LFO sweeps, and mixes the
 * result with the dry frame. prepare() only clears the sections and marks a fresh start, as the
 * settings come with the first process() call. A block that is worked on steps each ramp once a
 * frame, and skipFrames() accounts for as many frames in a block at rest, so the sweep keeps its
 * time.
 */
#include "effects/PhaserEffect.h"

#include "dsp/BiquadDesign.h"
#include "effects/FramePair.h"

#include <utility>

namespace velvane
{
namespace
{

// At a depth of 1 the centre runs from 1000 to 3000 Hz.
constexpr float centreHz = 2000.0f;
constexpr float fullSweepHz = 1000.0f; // to either side
constexpr float q = 0.5f;
constexpr int fadeSamples = 1024;

/** One frame's coefficients, out of those designed for two. */
template <typename Take>
Biquad4Coefficients frameOf(const Biquad4Coefficients& pair, Take take)
{
    using C = Biquad4Coefficients;
    C frame;
    for (const auto term : {&C::b0, &C::b1, &C::b2, &C::a1, &C::a2})
        frame.*term = take(pair.*term);
    return frame;
}

} // namespace

void PhaserEffect::prepare(float newSampleRate)
{
    sampleRate = newSampleRate;
    sections = {};
    justPrepared = true;
}

void PhaserEffect::startAt(const Settings& settings)
{
    rateRamp.reset(settings.rateHz);
    depthRamp.reset(settings.depth);
    widthRamp.reset(settings.width);
    mixRamp.reset(settings.mix);
    levelRamp.reset(settings.bypassed ? 0.0f : 1.0f);
}

void PhaserEffect::process(std::span<Float4> frames, const Settings& settings)
{
    if (std::exchange(justPrepared, false))
        startAt(settings);
    // Returning before any ramp or the LFO is touched is what makes the sweep stand still.
    if (settings.bypassed && levelRamp.hasFadedOut())
        return;

    const int length = static_cast<int>(frames.size());
    levelRamp.setTarget(settings.bypassed ? 0.0f : 1.0f, fadeSamples);
    rateRamp.setTarget(settings.rateHz, length);
    depthRamp.setTarget(settings.depth, length);
    widthRamp.setTarget(settings.width, length);
    mixRamp.setTarget(settings.mix, length);

    // The targets must be set by now, since skipFrames() runs the ramps towards them.
    if (rest.mayRest(frames.size(), isSilent(frames), [this] { return holdsNothing(); }))
    {
        skipFrames(frames.size());
        return;
    }

    // read() needs a phase that includes the frames owed from rest.
    lfo.catchUp();

    const auto nextSweep = [this]
    {
        const Float4 sweep = lfo.read({0.0f, 0.5f * widthRamp.next(), 0.0f, 0.0f});
        lfo.advance(rateRamp.next(), sampleRate);
        return sweep * depthRamp.next();
    };
    const auto turn = [this](Float4& frame, const Biquad4Coefficients& allPass)
    {
        Float4 turned = frame;
        for (auto& section : sections)
        {
            section.setCoefficients(allPass);
            turned = section.processSample(turned);
        }

        // The level scales only the wet share: a mix of 0.5 at half level gives 0.25 wet and 0.75
        // dry. Lanes 2 and 3 get no dry signal.
        const float wet = mixRamp.next() * levelRamp.next();
        frame = wet * turned + Float4(1.0f - wet, 1.0f - wet, 0.0f, 0.0f) * frame;
    };

    // The all-pass is designed for two frames at once (effects/FramePair.h).
    for (size_t i = 0; i < frames.size(); i += 2)
    {
        // An odd last frame is paired with itself, since another nextSweep() would step the LFO
        // and its ramps once too often.
        const bool hasSecond = i + 1 < frames.size();
        const Float4 first = nextSweep(), sweeps = framePair::join(first, hasSecond ? nextSweep() : first);
        const auto allPasses = designAllPass(sampleRate, sweeps * fullSweepHz + centreHz, q);

        turn(frames[i], frameOf(allPasses, framePair::first));
        if (hasSecond)
            turn(frames[i + 1], frameOf(allPasses, framePair::second));
    }

    // Whatever is not finite would stay in the sections for good, and it always reaches the last one.
    if (!std::isfinite(sumLanes(sections.back().z1)[0]))
        sections = {};
}

bool PhaserEffect::holdsNothing() const
{
    return std::ranges::all_of(sections, [](const Biquad4Filter& section) { return section.holdsNothing(); });
}

void PhaserEffect::skipFrames(size_t count)
{
    for (auto* ramp : {&depthRamp, &widthRamp, &mixRamp, &levelRamp})
        ramp->skip(count);

    // Frames owed from before must be paid first, as they come earlier than the steps below.
    if (rateRamp.isMoving())
        lfo.catchUp();
    // While the rate moves, each frame has its own step and is advanced singly; only the frames
    // after that share one rate and can be owed together.
    for (; count > 0 && rateRamp.isMoving(); --count)
        lfo.advance(rateRamp.next(), sampleRate);
    lfo.owe(rateRamp.target, sampleRate, count);
}

} // namespace velvane
