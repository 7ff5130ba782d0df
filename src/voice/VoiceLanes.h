#pragma once

// The fast road through the voices: several at a time, one in each lane of a Float4, or of a Float8 where
// the processor has AVX2. EPVoice::renderNextBlock says what must come out. The voices keep all their
// state; it is loaded here for one render and stored back, so which voices share a group can change
// freely from one render to the next.
//
// Each lane width is built in a file of its own, VoiceLanes.cpp and VoiceLanesWide.cpp, the second for
// AVX2 alone. So everything here that they call is a template of the lane type, or is in another file:
// code that both build the same would be built for AVX2 once, and might be the copy that the linker keeps.

#include "dsp/Biquad.h"
#include "voice/LaneEnvelope.h"
#include "voice/VoiceRenderer.h"

#include <utility>

namespace velvane
{

/** A group of voices, one in each lane. */
template <typename Lanes>
class VoiceLanes
{
public:
    static constexpr size_t numLanes = Lanes::numLanes;

    class Renderer final : public VoiceRenderer
    {
    public:
        void render(std::span<VoiceSound* const> voices, std::span<float> output, size_t startSample,
                    float toneLevel) override;

    private:
        std::array<VoiceLanes, maxVoices / numLanes> groups;
    };

private:
    using Voices = std::array<VoiceSound*, numLanes>;

    // Each group works out a run of samples in turn. A shorter run costs more instructions (at 16, a block
    // takes 3 to 6 % more) and a longer one misses the first-level cache more (at 64, 17 % more often);
    // between the two, the time that a block takes hardly changes, and 32 is in the middle.
    static constexpr size_t maxRunLength = 32;
    using Run = std::array<Lanes, maxRunLength>;

    struct Phase
    {
        Lanes angle, increment;

        Lanes next() { return std::exchange(angle, wrapAtLength(angle + increment, EPOperator::cycle)); }
    };

    static void renderGroups(std::span<VoiceLanes> groups, std::span<float> output, size_t startSample,
                             float toneLevel);

    void load(const Voices& someVoices);
    void store() const;
    void followGlide();
    Lanes nextPhaseOffset();
    void renderCarrier(std::span<Lanes> wave, size_t firstSample, float toneLevel);
    void addPartial(std::span<Lanes> tone);
    void addToMix(std::span<Lanes> mix, size_t firstSample, float toneLevel);

    /** With angle and increment both inside one cycle, a single subtraction wraps their sum. */
    static Lanes withinCycle(Lanes angle)
    {
        return angle - truncate(angle / EPOperator::cycle) * EPOperator::cycle;
    }

    static Lanes saturate(Lanes x, Lanes amount)
    {
        return roughTanh(10.0f * amount * x) * amount + (1.0f - amount) * x;
    }

    /** As std::pow, also where the level is 0. */
    static Lanes raise(Lanes level, Lanes exponent)
    {
        return select(level > 0.0f, fastPow(level, exponent), where(equal(exponent, 0.0f), 1.0f));
    }

    template <typename Source, typename Member>
    static auto membersOf(const std::array<Source*, numLanes>& sources, Member member)
    {
        std::array<std::remove_reference_t<decltype(sources[0]->*member)>*, numLanes> members;
        for (size_t lane = 0; lane < numLanes; ++lane)
            members[lane] = &(sources[lane]->*member);
        return members;
    }

    template <typename Target, typename Member>
    static void storeLanes(const std::array<Target*, numLanes>& targets, Member member, Lanes value)
    {
        const auto values = value.lanes();
        for (size_t lane = 0; lane < numLanes; ++lane)
            targets[lane]->*member = values[lane];
    }

    static void loadFilter(LaneBiquad<Lanes>& lanes, const std::array<BiquadFilter*, numLanes>& filters);
    static void storeFilter(const LaneBiquad<Lanes>& lanes,
                            const std::array<BiquadFilter*, numLanes>& filters);

    Voices voices{};
    Run signal; // first the modulator's phase offsets, then the sound that they become

    Phase fundamental, second, third;
    LaneEnvelope<Lanes> modulatorEnvelope;
    Lanes feedbackMemory, feedback, modulatorSaturation, secondLevel, thirdLevel, depth;

    Phase carrier;
    LaneEnvelope<Lanes> carrierEnvelope;
    LaneBiquad<Lanes> resonance1, resonance2;
    Lanes envelopeExponent, carrierSaturation;

    Phase partial;
    LaneEnvelope<Lanes> partialEnvelope;

    LaneBiquad<Lanes> pickup;
    Lanes keyGain;

    // Work that no lane needs is skipped.
    bool isGliding = false, saturatesModulator = false;
};

template <typename Lanes>
void VoiceLanes<Lanes>::Renderer::render(std::span<VoiceSound* const> voices, std::span<float> output,
                                         size_t startSample, float toneLevel)
{
    const size_t numGroups = voices.size() / numLanes;
    for (size_t group = 0; group < numGroups; ++group)
    {
        Voices someVoices;
        std::ranges::copy(voices.subspan(group * numLanes, numLanes), someVoices.begin());
        groups[group].load(someVoices);
    }
    renderGroups({groups.data(), numGroups}, output, startSample, toneLevel);
}

template <typename Lanes>
void VoiceLanes<Lanes>::renderGroups(std::span<VoiceLanes> groups, std::span<float> output,
                                     size_t startSample, float toneLevel)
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
            group.addToMix({mix.data(), length}, startSample + start, toneLevel);

        for (size_t i = 0; i < length; ++i)
            output[start + i] += sumLanes(mix[i])[0];
    }

    for (const auto& group : groups)
        group.store();
}

template <typename Lanes>
void VoiceLanes<Lanes>::loadFilter(LaneBiquad<Lanes>& lanes,
                                   const std::array<BiquadFilter*, numLanes>& filters)
{
    const auto coefficients = membersOf(filters, &BiquadFilter::coefficients);
    lanes.coefficients.b0 = lanesOf<Lanes>(coefficients, &BiquadCoefficients::b0);
    lanes.coefficients.b1 = lanesOf<Lanes>(coefficients, &BiquadCoefficients::b1);
    lanes.coefficients.b2 = lanesOf<Lanes>(coefficients, &BiquadCoefficients::b2);
    lanes.coefficients.a1 = lanesOf<Lanes>(coefficients, &BiquadCoefficients::a1);
    lanes.coefficients.a2 = lanesOf<Lanes>(coefficients, &BiquadCoefficients::a2);
    lanes.z1 = lanesOf<Lanes>(filters, &BiquadFilter::z1);
    lanes.z2 = lanesOf<Lanes>(filters, &BiquadFilter::z2);
}

template <typename Lanes>
void VoiceLanes<Lanes>::storeFilter(const LaneBiquad<Lanes>& lanes,
                                    const std::array<BiquadFilter*, numLanes>& filters)
{
    storeLanes(filters, &BiquadFilter::z1, lanes.z1);
    storeLanes(filters, &BiquadFilter::z2, lanes.z2);
}

template <typename Lanes>
void VoiceLanes<Lanes>::load(const Voices& someVoices)
{
    voices = someVoices;
    const auto loadOperator = [](Phase& phase, LaneEnvelope<Lanes>& envelope, const auto& operators)
    {
        phase = {withinCycle(lanesOf<Lanes>(operators, &EPOperator::phase)),
                 withinCycle(lanesOf<Lanes>(operators, &EPOperator::phaseIncrement))};
        envelope.load(membersOf(operators, &EPOperator::envelope));
    };

    const auto modulators = membersOf(voices, &VoiceSound::modulator);
    loadOperator(fundamental, modulatorEnvelope, modulators);
    second.angle = lanesOf<Lanes>(modulators, &EPModulator::phase2);
    third.angle = lanesOf<Lanes>(modulators, &EPModulator::phase3);
    feedbackMemory = lanesOf<Lanes>(modulators, &EPModulator::feedbackMemory);
    feedback =
        lanesOf<Lanes>(voices, &VoiceSound::feedback) * lanesOf<Lanes>(modulators, &EPModulator::rateFactor);
    modulatorSaturation = lanesOf<Lanes>(modulators, &EPModulator::saturation);
    secondLevel = lanesOf<Lanes>(modulators, &EPModulator::harmonicLevel);
    thirdLevel = lanesOf<Lanes>(modulators, &EPModulator::thirdHarmonicWeight) * secondLevel;
    depth = lanesOf<Lanes>(voices, &VoiceSound::depth) * lanesOf<Lanes>(voices, &VoiceSound::depthScale);
    saturatesModulator = !isZero(modulatorSaturation);
    isGliding = true; // until the first sample has looked

    const auto carriers = membersOf(voices, &VoiceSound::carrier);
    loadOperator(carrier, carrierEnvelope, carriers);
    loadFilter(resonance1, membersOf(carriers, &EPCarrier::resonance1));
    loadFilter(resonance2, membersOf(carriers, &EPCarrier::resonance2));
    envelopeExponent = lanesOf<Lanes>(voices, &VoiceSound::envelopeExponent);
    carrierSaturation = lanesOf<Lanes>(voices, &VoiceSound::carrierSaturation);

    loadOperator(partial, partialEnvelope, membersOf(voices, &VoiceSound::partial));
    loadFilter(pickup, membersOf(voices, &VoiceSound::pickup));
    keyGain = lanesOf<Lanes>(voices, &VoiceSound::keyGain);
}

template <typename Lanes>
void VoiceLanes<Lanes>::store() const
{
    const auto modulators = membersOf(voices, &VoiceSound::modulator);
    storeLanes(modulators, &EPOperator::phase, fundamental.angle);
    storeLanes(modulators, &EPModulator::phase2, second.angle);
    storeLanes(modulators, &EPModulator::phase3, third.angle);
    storeLanes(modulators, &EPModulator::feedbackMemory, feedbackMemory);
    modulatorEnvelope.store();

    const auto carriers = membersOf(voices, &VoiceSound::carrier);
    storeLanes(carriers, &EPOperator::phase, carrier.angle);
    storeFilter(resonance1, membersOf(carriers, &EPCarrier::resonance1));
    storeFilter(resonance2, membersOf(carriers, &EPCarrier::resonance2));
    carrierEnvelope.store();

    storeLanes(membersOf(voices, &VoiceSound::partial), &EPOperator::phase, partial.angle);
    partialEnvelope.store();
    storeFilter(pickup, membersOf(voices, &VoiceSound::pickup));
}

template <typename Lanes>
void VoiceLanes<Lanes>::followGlide()
{
    const auto modulators = membersOf(voices, &VoiceSound::modulator);
    isGliding =
        std::ranges::any_of(modulators, [](const EPModulator* m) { return m->harmonicGlide.isMoving(); });

    const Lanes increment =
        lanesOf<Lanes>(modulators, [](EPModulator* m) { return m->harmonicGlide.next(); }) *
        lanesOf<Lanes>(modulators, &EPOperator::frequency) * EPOperator::cycle / modulators[0]->sampleRate;
    second.increment = withinCycle(2.0f * increment);
    third.increment = withinCycle(3.0f * increment);
}

template <typename Lanes>
inline Lanes VoiceLanes<Lanes>::nextPhaseOffset()
{
    if (isGliding)
        followGlide();

    const Lanes shift = feedbackMemory * feedback;
    Lanes wave = roughSin(fundamental.next() + shift);
    if (saturatesModulator)
        wave = saturate(wave, modulatorSaturation);

    wave = wave * 0.5f + roughSin(second.next() + 2.0f * shift) * secondLevel +
           roughSin(third.next() + 3.0f * shift) * thirdLevel;

    const Lanes output = modulatorEnvelope.next() * modulatorEnvelope.peak * (1.0f / 3.0f) * wave;
    feedbackMemory = (output + feedbackMemory) * 0.5f;
    return (output + 1.0f) * pi * depth;
}

template <typename Lanes>
void VoiceLanes<Lanes>::renderCarrier(std::span<Lanes> wave, size_t firstSample, float toneLevel)
{
    // Kept as floats, from which each voice takes its own lane's.
    std::array<float, maxRunLength * numLanes> levels;
    const auto levelAt = [&levels](size_t i) { return &levels[i * numLanes]; };

    for (size_t i = 0; i < wave.size(); ++i)
    {
        carrierEnvelope.next().store(levelAt(i));
        wave[i] = resonance2.processSample(resonance1.processSample(roughSin(wave[i] + carrier.next())));
    }

    for (size_t lane = 0; lane < numLanes; ++lane)
    {
        // What reaches past the ring's last place goes on from its first.
        const std::span ring(voices[lane]->envelopeLevels);
        const size_t place = voices[lane]->envelopePlaceOf(firstSample);
        const size_t untilTheEnd = std::min(wave.size(), ring.size() - place);
        for (size_t i = 0; i < untilTheEnd; ++i)
            ring[place + i] = levelAt(i)[lane];
        for (size_t i = untilTheEnd; i < wave.size(); ++i)
            ring[i - untilTheEnd] = levelAt(i)[lane];
    }

    if (!equal(envelopeExponent, 1.0f).all())
        for (size_t i = 0; i < wave.size(); ++i)
            raise(Lanes::load(levelAt(i)), envelopeExponent).store(levelAt(i));

    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] *= Lanes::load(levelAt(i)) * carrierEnvelope.peak;

    if (!isZero(carrierSaturation))
        for (Lanes& sample : wave)
            sample = saturate(sample, carrierSaturation);

    const Lanes gain = toneLevel * VoiceSound::toneGain;
    for (Lanes& sample : wave)
        sample *= gain;
}

template <typename Lanes>
void VoiceLanes<Lanes>::addPartial(std::span<Lanes> tone)
{
    // A silent partial's phase does not matter, since the next strike resets it. Its filters are flat.
    if (partialEnvelope.isSilent())
        return;

    const Lanes gain = partialEnvelope.peak * VoiceSound::partialGain;
    for (Lanes& sample : tone)
        sample += partialEnvelope.next() * gain * roughSin(partial.next());
}

// Apart from the modulators' loop, whose registers it would crowd.
template <typename Lanes>
[[gnu::noinline]] void VoiceLanes<Lanes>::addToMix(std::span<Lanes> mix, size_t firstSample, float toneLevel)
{
    const std::span sound(signal.data(), mix.size());
    renderCarrier(sound, firstSample, toneLevel);
    addPartial(sound);

    for (size_t i = 0; i < mix.size(); ++i)
        mix[i] += pickup.processSnapped(sound[i]) * keyGain;
}

} // namespace velvane
