#include "voice/VoiceLanes.h"

namespace velvane
{
namespace
{

constexpr float cycle = EPOperator::cycle;

template <typename Source, typename Member>
auto membersOf(const std::array<Source*, 4>& sources, Member member)
{
    return std::array{&(sources[0]->*member), &(sources[1]->*member), &(sources[2]->*member),
                      &(sources[3]->*member)};
}

template <typename Target, typename Member>
void storeLanes(const std::array<Target*, 4>& targets, Member member, Float4 value)
{
    for (int lane = 0; lane < 4; ++lane)
        targets[static_cast<size_t>(lane)]->*member = value[lane];
}

/** With angle and increment both inside one cycle, a single subtraction wraps their sum. */
Float4 withinCycle(Float4 angle)
{
    return angle - truncate(angle / cycle) * cycle;
}

void loadFilter(Biquad4Filter& lanes, const std::array<BiquadFilter*, 4>& filters)
{
    const auto coefficients = membersOf(filters, &BiquadFilter::coefficients);
    lanes.coefficients.b0 = lanesOf(coefficients, &BiquadCoefficients::b0);
    lanes.coefficients.b1 = lanesOf(coefficients, &BiquadCoefficients::b1);
    lanes.coefficients.b2 = lanesOf(coefficients, &BiquadCoefficients::b2);
    lanes.coefficients.a1 = lanesOf(coefficients, &BiquadCoefficients::a1);
    lanes.coefficients.a2 = lanesOf(coefficients, &BiquadCoefficients::a2);
    lanes.z1 = lanesOf(filters, &BiquadFilter::z1);
    lanes.z2 = lanesOf(filters, &BiquadFilter::z2);
}

void storeFilter(const Biquad4Filter& lanes, const std::array<BiquadFilter*, 4>& filters)
{
    storeLanes(filters, &BiquadFilter::z1, lanes.z1);
    storeLanes(filters, &BiquadFilter::z2, lanes.z2);
}

Float4 saturate(Float4 x, Float4 amount)
{
    return roughTanh4(10.0f * amount * x) * amount + (1.0f - amount) * x;
}

/** As std::pow, also where the level is 0. */
Float4 raise(Float4 level, Float4 exponent)
{
    return select(level > 0.0f, fastPow4(level, exponent), where(equal(exponent, 0.0f), 1.0f));
}

} // namespace

void VoiceLanes::load(const Voices& fourVoices)
{
    voices = fourVoices;
    const auto loadOperator = [](Phase& phase, LaneEnvelope& envelope, const auto& operators)
    {
        phase = {withinCycle(lanesOf(operators, &EPOperator::phase)),
                 withinCycle(lanesOf(operators, &EPOperator::phaseIncrement))};
        envelope.load(membersOf(operators, &EPOperator::envelope));
    };

    const auto modulators = membersOf(voices, &EPVoice::modulator);
    loadOperator(fundamental, modulatorEnvelope, modulators);
    second.angle = lanesOf(modulators, &EPModulator::phase2);
    third.angle = lanesOf(modulators, &EPModulator::phase3);
    feedbackMemory = lanesOf(modulators, &EPModulator::feedbackMemory);
    feedback = lanesOf(voices, &EPVoice::feedback) * lanesOf(modulators, &EPModulator::rateFactor);
    modulatorSaturation = lanesOf(modulators, &EPModulator::saturation);
    secondLevel = lanesOf(modulators, &EPModulator::harmonicLevel);
    thirdLevel = lanesOf(modulators, &EPModulator::thirdHarmonicWeight) * secondLevel;
    depth = lanesOf(voices, &EPVoice::depth) * lanesOf(voices, &EPVoice::depthScale);
    saturatesModulator = !isZero(modulatorSaturation);
    isGliding = true; // until the first sample has looked

    const auto carriers = membersOf(voices, &EPVoice::carrier);
    loadOperator(carrier, carrierEnvelope, carriers);
    loadFilter(resonance1, membersOf(carriers, &EPCarrier::resonance1));
    loadFilter(resonance2, membersOf(carriers, &EPCarrier::resonance2));
    envelopeExponent = lanesOf(voices, &EPVoice::envelopeExponent);
    carrierSaturation = lanesOf(voices, &EPVoice::carrierSaturation);

    loadOperator(partial, partialEnvelope, membersOf(voices, &EPVoice::partial));
    loadFilter(pickup, membersOf(voices, &EPVoice::pickup));
    keyGain = lanesOf(voices, &EPVoice::keyGain);
}

void VoiceLanes::store() const
{
    const auto modulators = membersOf(voices, &EPVoice::modulator);
    storeLanes(modulators, &EPOperator::phase, fundamental.angle);
    storeLanes(modulators, &EPModulator::phase2, second.angle);
    storeLanes(modulators, &EPModulator::phase3, third.angle);
    storeLanes(modulators, &EPModulator::feedbackMemory, feedbackMemory);
    modulatorEnvelope.store();

    const auto carriers = membersOf(voices, &EPVoice::carrier);
    storeLanes(carriers, &EPOperator::phase, carrier.angle);
    storeFilter(resonance1, membersOf(carriers, &EPCarrier::resonance1));
    storeFilter(resonance2, membersOf(carriers, &EPCarrier::resonance2));
    carrierEnvelope.store();

    storeLanes(membersOf(voices, &EPVoice::partial), &EPOperator::phase, partial.angle);
    partialEnvelope.store();
    storeFilter(pickup, membersOf(voices, &EPVoice::pickup));
}

void VoiceLanes::followGlide()
{
    const auto modulators = membersOf(voices, &EPVoice::modulator);
    isGliding = std::ranges::any_of(modulators, [](const auto* m) { return m->harmonicGlide.isMoving(); });

    const Float4 increment = lanesOf(modulators, [](auto* m) { return m->harmonicGlide.next(); }) *
                             lanesOf(modulators, &EPOperator::frequency) * cycle / modulators[0]->sampleRate;
    second.increment = withinCycle(2.0f * increment);
    third.increment = withinCycle(3.0f * increment);
}

inline Float4 VoiceLanes::nextPhaseOffset()
{
    if (isGliding)
        followGlide();

    const Float4 shift = feedbackMemory * feedback;
    Float4 wave = roughSin4(fundamental.next() + shift);
    if (saturatesModulator)
        wave = saturate(wave, modulatorSaturation);

    wave = wave * 0.5f + roughSin4(second.next() + 2.0f * shift) * secondLevel +
           roughSin4(third.next() + 3.0f * shift) * thirdLevel;

    const Float4 output = modulatorEnvelope.next() * modulatorEnvelope.peak * (1.0f / 3.0f) * wave;
    feedbackMemory = (output + feedbackMemory) * 0.5f;
    return (output + 1.0f) * pi * depth;
}

void VoiceLanes::renderCarrier(std::span<Float4> wave, size_t firstSample)
{
    Run levelRun;
    const std::span levels(levelRun.data(), wave.size());

    for (size_t i = 0; i < wave.size(); ++i)
    {
        levels[i] = carrierEnvelope.next();
        wave[i] = resonance2.processSample(resonance1.processSample(roughSin4(wave[i] + carrier.next())));
    }

    for (int lane = 0; lane < 4; ++lane)
    {
        EPVoice& voice = *voices[static_cast<size_t>(lane)];
        for (size_t i = 0; i < levels.size(); ++i)
            voice.envelopeLevels[voice.envelopePlaceOf(firstSample + i)] = levels[i][lane];
    }

    if (!equal(envelopeExponent, 1.0f).all())
        for (Float4& level : levels)
            level = raise(level, envelopeExponent);

    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] *= levels[i] * carrierEnvelope.peak;

    if (!isZero(carrierSaturation))
        for (Float4& sample : wave)
            sample = saturate(sample, carrierSaturation);

    const Float4 gain = voices[0]->model.toneLevel * EPVoice::toneGain;
    for (Float4& sample : wave)
        sample *= gain;
}

void VoiceLanes::addPartial(std::span<Float4> tone)
{
    // A silent partial's phase does not matter, since the next strike resets it. Its filters are flat.
    if (partialEnvelope.isSilent())
        return;

    const Float4 gain = partialEnvelope.peak * EPVoice::partialGain;
    for (Float4& sample : tone)
        sample += partialEnvelope.next() * gain * roughSin4(partial.next());
}

void VoiceLanes::addToMix(std::span<Float4> mix, size_t firstSample)
{
    const std::span sound(signal.data(), mix.size());
    renderCarrier(sound, firstSample);
    addPartial(sound);

    for (size_t i = 0; i < mix.size(); ++i)
        mix[i] += pickup.processSnapped(sound[i]) * keyGain;
}

void VoiceLanes::render(std::span<VoiceLanes> groups, std::span<float> output, size_t startSample)
{
    for (size_t start = 0; start < output.size(); start += maxRunLength)
    {
        const size_t length = std::min(maxRunLength, output.size() - start);

        // Feedback makes each of a modulator's samples wait for the one before. Going through the groups
        // sample by sample gives the processor other work meanwhile.
        for (size_t i = 0; i < length; ++i)
            for (auto& group : groups)
                group.signal[i] = group.nextPhaseOffset();

        Run mix;
        for (auto& group : groups)
            group.addToMix({mix.data(), length}, startSample + start);

        for (size_t i = 0; i < length; ++i)
            output[start + i] += sumLanes(mix[i])[0];
    }

    for (const auto& group : groups)
        group.store();
}

} // namespace velvane
