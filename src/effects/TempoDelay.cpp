/*
 * Adds repeating, filtered echoes to a stereo block in place. process() stores the settings, aims
 * the ramps at them and then either rests or runs addEchoes() on each sample. The left input
 * passes a pre-delay of one echo time before its loop of two, while the right input enters its own
 * loop at once, so the sides answer in turn. silentLoopSamples carries over from block to block
 * how long the loops have taken in silence, and so when resting is allowed.
 */
#include "effects/TempoDelay.h"

#include "dsp/Confine.h"

namespace velvane
{
namespace
{

constexpr float timeGlideSeconds = 0.35f; // long enough to hear the echoes bend

// Two beats at the slowest tempo, and a little for a glide that overshoots by rounding.
constexpr float longestEchoSeconds = 2.05f;

} // namespace

// Rounds sync to one of the eight steps: 0.43 * 7 is 3.01, so step 3, one beat, which is 0.5 s at
// 120 bpm. The clamp keeps the index in range for a sync outside 0..1.
float TempoDelay::Settings::syncedTime() const
{
    constexpr long lastStep = delaySyncBeats.size() - 1;
    const long step = std::clamp(std::lround(sync * lastStep), 0L, lastStep);
    return step == 0 ? timeSeconds : 60.0f / bpm * delaySyncBeats[static_cast<size_t>(step)];
}

void TempoDelay::prepare(float newSampleRate)
{
    sampleRate = newSampleRate;
    // addEchoes() compares only the cutoff, so a tuning kept from another sample rate could stay
    // in use.
    tuning = {};

    const auto longestEcho = static_cast<int>(longestEchoSeconds * sampleRate);
    preDelayLeft.setLongestDelay(longestEcho);
    loopLeft.setLongestDelay(2 * longestEcho);
    loopRight.setLongestDelay(2 * longestEcho);
    clear();
    justPrepared = true;
}

void TempoDelay::process(std::span<float> left, std::span<float> right, const Settings& newSettings)
{
    settings = newSettings;
    // standBy() reads the stored settings, so they are assigned first.
    if (std::exchange(justPrepared, false) || settings.bypassed)
        standBy();
    if (settings.bypassed)
        return;

    const bool silentLeft = confinedIsSilent(left, busLimit);
    // The call stands left of the && so that the right channel goes through it even when the left
    // is not silent.
    const bool silent = confinedIsSilent(right, busLimit) && silentLeft;

    for (auto* filter : {&tapFilter, &loopFilterLeft, &loopFilterRight})
        filter->setMode(settings.lowPassMode ? LadderFilter::Mode::lowPass : LadderFilter::Mode::highPass);

    timeRamp.setTarget(settings.syncedTime(), static_cast<int>(sampleRate * timeGlideSeconds));
    for (const auto& [ramp, value] : blockRamps())
        ramp->setTarget(value, static_cast<int>(left.size()));

    if (rest.mayRest(left.size(), silent, [this] { return holdsNothing(); }))
    {
        timeRamp.skip(left.size());
        for (const auto& [ramp, value] : blockRamps())
            ramp->skip(left.size());
        return;
    }

    for (size_t i = 0; i < left.size(); ++i)
        addEchoes(left[i], right[i]);

    // The pre-delay is given the input, so it is silent whenever that has been.
    const auto length = static_cast<int>(left.size());
    const bool loopsTookSilence =
        silent && loopLeft.newestAreSilent(length) && loopRight.newestAreSilent(length);
    // One block that is not silent starts the count again. The cap keeps it from overflowing, yet
    // lets it pass longestDelay() as holdsNothing() asks.
    silentLoopSamples =
        loopsTookSilence ? std::min(silentLoopSamples + length, loopLeft.longestDelay() + 1) : 0;
}

bool TempoDelay::holdsNothing() const
{
    return silentLoopSamples > loopLeft.longestDelay() &&
           std::ranges::all_of(std::array{&tapFilter, &loopFilterLeft, &loopFilterRight},
                               &LadderFilter::holdsNothing);
}

std::array<std::pair<LinearRamp*, float>, 5> TempoDelay::blockRamps()
{
    return {{{&levelRamp, settings.level},
             {&feedbackRamp, settings.feedback},
             {&cutoffRamp, settings.cutoffHz},
             {&resonanceRamp, settings.resonance},
             {&widthRamp, settings.width}}};
}

void TempoDelay::standBy()
{
    clear();
    timeRamp.reset(settings.syncedTime());
    for (const auto& [ramp, value] : blockRamps())
        ramp->reset(value);
}

void TempoDelay::clear()
{
    for (auto* line : {&preDelayLeft, &loopLeft, &loopRight})
        line->clear();
    for (auto* filter : {&tapFilter, &loopFilterLeft, &loopFilterRight})
        filter->reset();
    silentLoopSamples = loopLeft.longestDelay() + 1;
}

void TempoDelay::addEchoes(float& left, float& right)
{
    const float level = levelRamp.next(), feedback = feedbackRamp.next(), resonance = resonanceRamp.next();
    const auto round = static_cast<int>(2.0f * timeRamp.next() * sampleRate);
    if (const float cutoffHz = cutoffRamp.next(); cutoffHz != tuning.cutoffHz)
        tuning = {sampleRate, cutoffHz};

    preDelayLeft.write(level * left);
    const float firstEcho = preDelayLeft.read(round / 2);

    // The loops are read before they are written, which is one sample of the round already.
    const float loopedLeft = loopLeft.read(round - 1), loopedRight = loopRight.read(round - 1);
    loopLeft.write(feedback *
                   loopFilterLeft.processSample(feedback * loopedLeft + firstEcho, tuning, resonance));
    loopRight.write(feedback *
                    loopFilterRight.processSample(feedback * loopedRight + level * right, tuning, resonance));

    const float wetLeft = tapFilter.processSample(firstEcho, tuning, resonance) + loopedLeft;
    // Width 0.5 keeps 0.75 of a side's echoes and sends 0.25 across; 0 gives both sides the same
    // mix, and -1 swaps them in full.
    const float ownSide = widthRamp.next() * 0.5f + 0.5f;
    left += ownSide * wetLeft + (1.0f - ownSide) * loopedRight;
    right += (1.0f - ownSide) * wetLeft + ownSide * loopedRight;
}

} // namespace velvane
