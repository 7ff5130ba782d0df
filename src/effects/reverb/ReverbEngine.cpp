/*
 * Runs each stereo frame through the delay lines, filters and combs, and counts how long the lines
 * have carried nothing but silence. The public setters only leave targets; takeSettings() acts on
 * them at the start of process(), skip() or endGlides(), and the ramps then move frame by frame. A
 * change of type sets the delays, then the decay gains that depend on them, and clears the sound.
 * process() and skip() must step the ramps alike, so a change to a glide in one needs its match in
 * the other.
 */
#include "effects/reverb/ReverbEngine.h"

#include "dsp/FastMath.h"
#include "dsp/Silence.h"

namespace velvane
{
namespace
{

constexpr float longestPreDelaySeconds = 0.31f;
constexpr float deepestModulationSeconds = 0.015f;
constexpr float shortestDecaySeconds = 0.001f;

// The reverb's own -3 dB, in its mix of early and late sound: not the layout mixers' equalPowerGain.
constexpr float minus3Db = 0.707f;
constexpr float outputGain = 1.1f;

const Float4 outputAllPassSeconds(0.00938f, 0.011f, 0.00938f, 0.011f);
const Float4 outputAllPassCoefficients(-0.6f, 0.6f, -0.6f, 0.6f);
const Float4 combSigns(1.0f, -1.0f, 1.0f, -1.0f);

// The eight modulators start together; these let them drift apart.
const Float4 leftRateOffsetsHz(-0.02f, -0.01f, 0.0f, 0.01f);
const Float4 rightRateOffsetsHz(0.01f, 0.0f, -0.01f, -0.02f);
const Float4 leftDepthOffsetFrames(-0.05f, -0.03f, 0.0f, -0.02f);
const Float4 rightDepthOffsetFrames(-0.02f, 0.0f, -0.03f, -0.05f);

Float4 stereo(float left, float right)
{
    return {left, left, right, right};
}

float longestOf(Float4 delays)
{
    return std::ranges::max(delays.lanes());
}

} // namespace

ReverbEngine::ReverbEngine()
{
    preDelayRamp.reset(0.01f);
    decayRamp.reset(1.3f);
    dampingRamp.reset(0.8f);
    spreadRamp.reset(0.7f);
    modRateRamp.reset(0.2f);
    modDepthRamp.reset(0.25f);
    diffusionRamp.reset(1.0f);
    earlyLateMixRamp.reset(0.5f);
}

// Visits the combs past combCount too. setReverbType() works out the decay again but not the
// damping, so a comb that comes into use must have its damping already.
template <typename Function>
void ReverbEngine::forEachComb(Function function)
{
    std::ranges::for_each(combs, function);
    function(modCombLeft);
    function(modCombRight);
}

template <typename Function>
void ReverbEngine::forEachLine(Function function) const
{
    for (const auto* line :
         {&preDelay.line, &earlyLeft.line, &earlyRight.line, &inputAllPass.line, &outputAllPass.line})
        function(*line);
    for (const auto& comb : combs)
        function(comb.line);
    function(modCombLeft.line);
    function(modCombRight.line);
}

void ReverbEngine::prepare(float newRate)
{
    // The rate starts at 0, so the first call with a real rate goes on to build the type tables
    // and size the lines.
    if (newRate == sampleRate)
    {
        clear();
        return;
    }

    sampleRate = newRate;
    for (int type = 0; type < numReverbTypes; ++type)
        typeSets[static_cast<size_t>(type)] = ReverbTypeSet::build(type, sampleRate);
    sizeLines();

    preDelay.reset(preDelayFrames());
    setModRate(modRateRamp.next());
    outputAllPass.line.setDelay(outputAllPassSeconds * sampleRate);
    outputAllPass.coefficients = outputAllPassCoefficients;
    preEq.setSampleRate(sampleRate);
    postEq.setSampleRate(sampleRate);
    setReverbType(reverbType);

    // Both taps have the same delay here, so this fade changes nothing in the sound, but
    // takeSettings() holds back any new pre-delay until its 4096 frames are over.
    preDelay.startCrossFade(preDelayFrames());
    setDecay(decayRamp.next());
    setDamping(dampingRamp.next());
    setModRate(modRateRamp.next());
    setModDepth(modDepthRamp.next());
}

void ReverbEngine::sizeLines()
{
    // No line is longer than some type needs it.
    const auto longest = [this](ReverbTypeTable ReverbTypeSet::*table, size_t first, size_t count)
    {
        float frames = 0.0f;
        for (const auto& set : typeSets)
            for (size_t i = first; i < std::min(first + count, (set.*table).delays.size()); ++i)
                frames = std::max(frames, longestOf((set.*table).delays[i]));
        return frames;
    };

    sizeToHold(preDelay.line, longestPreDelaySeconds * sampleRate);
    for (auto* early : {&earlyLeft, &earlyRight})
        sizeToHold(early->line, longest(&ReverbTypeSet::early, 0, EarlyReflectionLine::maxGroups));
    sizeToHold(inputAllPass.line, longest(&ReverbTypeSet::diffuser, 0, 1));
    for (size_t i = 0; i < combs.size(); ++i)
        sizeToHold(combs[i].line, longest(&ReverbTypeSet::combs, i, 1));
    // At 48 kHz the modulation adds up to 720 frames. The depth offsets are all 0 or less, so they
    // need no room of their own.
    for (auto* comb : {&modCombLeft, &modCombRight})
        sizeToHold(comb->line,
                   longest(&ReverbTypeSet::modComb, 0, 1) + deepestModulationSeconds * sampleRate);
    sizeToHold(outputAllPass.line, longestOf(outputAllPassSeconds * sampleRate));

    longestLine = 0;
    forEachLine([this](const SimdDelayLine& line)
                { longestLine = std::max(longestLine, static_cast<size_t>(line.size())); });
}

void ReverbEngine::clear()
{
    for (auto* line :
         {&preDelay.line, &earlyLeft.line, &earlyRight.line, &inputAllPass.line, &outputAllPass.line})
        line->clear();
    forEachComb([](DampedComb& comb) { comb.clear(); });
    preEq.clear();
    postEq.clear();
    // Empty lines count as a full run of silence, so a cleared engine need not wait for one before
    // holdsNothing() can be true.
    silentFrames = longestLine;
}

void ReverbEngine::setPreset(const ReverbPreset& preset)
{
    preDelayRamp.setTarget(preset.preDelayMs);
    preEqSettings = preset.preEq;
    postEqSettings = preset.postEq;
    dampingRamp.setTarget(preset.dampingHz);
    diffusionRamp.setTarget(preset.diffusion);
    spreadRamp.setTarget(preset.spread);
    modRateRamp.setTarget(preset.modRateHz);
    modDepthRamp.setTarget(preset.modDepth);
    reverbType = preset.reverbType;
    earlyLateMixRamp.setTarget(preset.earlyLateMix);
}

void ReverbEngine::endGlides()
{
    // Goes first, as it gives the equalisers their targets and may start a cross-fade, which the
    // pre-delay's reset below then ends.
    takeSettings();
    for (auto* ramp : {&preDelayRamp, &decayRamp, &dampingRamp, &spreadRamp, &modRateRamp, &modDepthRamp,
                       &diffusionRamp, &earlyLateMixRamp})
        ramp->finish();

    preDelay.reset(preDelayFrames());
    preEq.endGlides();
    postEq.endGlides();
    setDecay(decayRamp.current);
    setDamping(dampingRamp.current);
    setModRate(modRateRamp.current);
    setModDepth(modDepthRamp.current);
    applySpread(spreadRamp.current);
}

void ReverbEngine::process(std::span<float> left, std::span<float> right)
{
    takeSettings();
    modCombLeft.catchUp();
    modCombRight.catchUp();
    const bool silent = isSilent(left) && isSilent(right);
    for (size_t i = 0; i < left.size(); ++i)
    {
        advanceGlides();
        const Float4 wet = processFrame(stereo(left[i], right[i]));
        left[i] = wet[0];
        right[i] = wet[2];
    }

    // Every line is written once a frame, and each gives back only what it was given within its length.
    bool linesTookSilence = silent;
    forEachLine([&](const SimdDelayLine& line)
                { linesTookSilence = linesTookSilence && line.newestAreSilent(left.size()); });
    // A block counts only if the input was silent and so was all that the lines took in, feedback
    // included; otherwise the run starts again at 0. With a longest line of 15000 frames and
    // blocks of 512, the run is complete after 30 blocks.
    silentFrames = linesTookSilence ? std::min(silentFrames + left.size(), longestLine) : 0;
}

bool ReverbEngine::holdsNothing() const
{
    // The count covers the lines alone. The equalisers and the combs' low passes keep states of
    // their own, which have to die away as well.
    return silentFrames >= longestLine && preEq.holdsNothing() && postEq.holdsNothing() &&
           std::ranges::all_of(combs, &DampedComb::holdsNothing) && modCombLeft.holdsNothing() &&
           modCombRight.holdsNothing();
}

void ReverbEngine::skip(size_t frames)
{
    takeSettings();

    // A glide that sets coefficients does so at every frame, and only the last of them counts.
    const auto skipGlide = [frames](LinearRamp& ramp, const auto& apply)
    {
        if (ramp.isMoving())
        {
            ramp.skip(frames);
            apply(ramp.current);
        }
    };
    skipGlide(decayRamp, [this](float seconds) { setDecay(seconds); });
    skipGlide(dampingRamp, [this](float frequencyHz) { setDamping(frequencyHz); });
    skipGlide(modDepthRamp, [this](float depth) { setModDepth(depth); });
    skipGlide(spreadRamp, [this](float spread) { applySpread(spread); });
    earlyLateMixRamp.skip(frames);
    diffusionRamp.skip(frames);
    preDelay.skip(frames);
    preEq.skip(frames);
    postEq.skip(frames);

    // The rate moves the modulation's phases on at every frame of its glide.
    for (; frames > 0 && modRateRamp.isMoving(); --frames)
    {
        setModRate(modRateRamp.next());
        modCombLeft.skip(1, sampleRate);
        modCombRight.skip(1, sampleRate);
    }
    // What is left has a steady rate and goes in one step: if the rate glides for 100 frames of a
    // skip of 512, this is the other 412. process() catches up on it before its first frame.
    modCombLeft.skip(frames, sampleRate);
    modCombRight.skip(frames, sampleRate);
}

void ReverbEngine::takeSettings()
{
    if (reverbType != appliedType)
        setReverbType(reverbType);

    // The pre-delay's ramp never runs: it only marks a change, which waits for any earlier one to finish.
    if (preDelayRamp.isMoving() && !preDelay.isCrossFading())
    {
        // Stops the ramp, or the same change would start another fade as soon as this one ended.
        // Of several changes made during one fade, only the last is taken.
        preDelayRamp.reset(preDelayRamp.target);
        preDelay.startCrossFade(preDelayFrames());
    }

    preEq.update(preEqSettings);
    postEq.update(postEqSettings);
}

void ReverbEngine::advanceGlides()
{
    if (decayRamp.isMoving())
        setDecay(decayRamp.next());
    if (dampingRamp.isMoving())
        setDamping(dampingRamp.next());
    if (modRateRamp.isMoving())
        setModRate(modRateRamp.next());
    if (modDepthRamp.isMoving())
        setModDepth(modDepthRamp.next());
}

Float4 ReverbEngine::processFrame(Float4 input)
{
    // Asked before next(), since the step that ends the glide leaves the ramp at rest, and its
    // final value would then never reach the tap gains.
    const bool spreadIsMoving = spreadRamp.isMoving();
    const float spread = spreadRamp.next();
    if (spreadIsMoving)
        applySpread(spread);
    const float lateShare = earlyLateMixRamp.next();
    const float diffusion = diffusionRamp.next();

    const Float4 shaped = preEq.process(preDelay.process(input));
    const Float4 early = stereo(earlyLeft.process(shaped[0]), earlyRight.process(shaped[2]));
    // At a diffusion of 0 the combs get the equalised input itself, and at 1 only the early
    // reflections through the all-pass. The all-pass runs either way, so its line keeps up.
    const Float4 diffused = shaped * (1.0f - diffusion) + inputAllPass.process(early) * diffusion;
    const Float4 late = postEq.process(outputAllPass.process(runCombs(diffused)));

    const Float4 wet = outputGain * (late * lateShare + early * minus3Db * (1.0f - lateShare));
    // With a spread of 0.7, a wet frame of 1 on the left and 0 on the right gives a mono part of
    // 0.212, so the sides come out at 0.912 and 0.212.
    const float mono = (wet[0] + wet[2]) * minus3Db * (1.0f - spread);
    return wet * spread + mono;
}

// Combs work in pairs, the even ones on the left and the odd ones on the right, so combCount has
// to be even. Lanes 1 and 3 of each are subtracted from the sum.
Float4 ReverbEngine::runCombs(Float4 input)
{
    const float inputLeft = input[0], inputRight = input[2];
    Float4 left, right;
    for (size_t i = 0; i < combCount; i += 2)
    {
        left += combs[i].process(inputLeft);
        right += combs[i + 1].process(inputRight);
    }
    left += modCombLeft.process(inputLeft, sampleRate);
    right += modCombRight.process(inputRight, sampleRate);

    const Float4 weights = combOutputWeight * combSigns;
    return shuffle<0, 0, 0, 0>(sumLanes(left * weights), sumLanes(right * weights));
}

void ReverbEngine::setReverbType(int type)
{
    appliedType = type;
    const ReverbTypeSet& set = typeSets[static_cast<size_t>(type)];

    for (auto* early : {&earlyLeft, &earlyRight})
    {
        early->groupCount = set.early.delays.size();
        std::ranges::copy(set.early.delays, early->tapDelays.begin());
    }
    std::ranges::copy(set.early.gains, earlyRight.tapGains.begin());
    applySpread(spreadRamp.current);

    inputAllPass.line.setDelay(set.diffuser.delays[0]);
    inputAllPass.coefficients = set.diffuser.coefficients[0];

    combCount = set.combs.delays.size();
    for (size_t i = 0; i < combCount; ++i)
        combs[i].line.setDelay(set.combs.delays[i]);
    for (auto* comb : {&modCombLeft, &modCombRight})
        comb->line.setDelay(set.modComb.delays[0]);
    combOutputWeight = set.combs.weight;

    // Comes after the delays, because each comb's feedback gain depends on the delay its line has
    // now.
    setDecay(decayRamp.current);
    // Drops the old type's tail, which would otherwise be read on at the new delays.
    clear();
}

void ReverbEngine::applySpread(float spread)
{
    const ReverbTypeTable& early = typeSets[static_cast<size_t>(appliedType)].early;
    for (size_t group = 0; group < earlyLeft.groupCount; ++group)
        earlyLeft.tapGains[group] =
            dbToGain4(early.tilts[group] * spread + (1.0f - spread)) * early.gains[group];
}

void ReverbEngine::setDecay(float seconds)
{
    // Kept above 0 because the combs divide by the decay, whose row in the parameter table starts
    // at 0 s.
    forEachComb([&](DampedComb& comb)
                { comb.setDecay(sampleRate, std::max(seconds, shortestDecaySeconds)); });
}

void ReverbEngine::setDamping(float frequencyHz)
{
    const Float4 coefficient = dampingCoefficient(sampleRate, frequencyHz);
    forEachComb([&](DampedComb& comb) { comb.setDamping(coefficient); });
}

void ReverbEngine::setModRate(float rateHz)
{
    modCombLeft.setRate(rateHz + leftRateOffsetsHz);
    modCombRight.setRate(rateHz + rightRateOffsetsHz);
}

void ReverbEngine::setModDepth(float depth)
{
    const float frames = depth * deepestModulationSeconds * sampleRate;
    modCombLeft.setDepth(frames + leftDepthOffsetFrames);
    modCombRight.setDepth(frames + rightDepthOffsetFrames);
}

} // namespace velvane
