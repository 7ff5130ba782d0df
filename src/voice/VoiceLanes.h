#pragma once

// The fast road through the voices: four at a time, one in each lane of a Float4. EPVoice::renderNextBlock
// says what must come out. The voices keep all their state; it is loaded here for one render and stored
// back, so which voices share a group can change freely from one render to the next.

#include "voice/EPVoice.h"
#include "voice/LaneEnvelope.h"

namespace velvane
{

class VoiceLanes
{
public:
    using Voices = std::array<EPVoice*, 4>;

    /** Renders the loaded groups and adds them to the output, which begins at that sample of the buffer. */
    static void render(std::span<VoiceLanes> groups, std::span<float> output, size_t startSample);

    void load(const Voices& fourVoices);

private:
    static constexpr size_t maxRunLength = 32;
    using Run = std::array<Float4, maxRunLength>;

    struct Phase
    {
        Float4 angle, increment;

        Float4 next() { return std::exchange(angle, wrapAbove(angle + increment, EPOperator::cycle)); }
    };

    void store() const;
    void followGlide();
    Float4 nextPhaseOffset();
    void renderCarrier(std::span<Float4> wave, size_t firstSample);
    void addPartial(std::span<Float4> tone);
    void addToMix(std::span<Float4> mix, size_t firstSample);

    Voices voices{};
    Run signal; // first the modulator's phase offsets, then the sound that they become

    Phase fundamental, second, third;
    LaneEnvelope modulatorEnvelope;
    Float4 feedbackMemory, feedback, modulatorSaturation, secondLevel, thirdLevel, depth;

    Phase carrier;
    LaneEnvelope carrierEnvelope;
    Biquad4Filter resonance1, resonance2;
    Float4 envelopeExponent, carrierSaturation;

    Phase partial;
    LaneEnvelope partialEnvelope;

    Biquad4Filter pickup;
    Float4 keyGain;

    // Work that no lane needs is skipped.
    bool isGliding = false, saturatesModulator = false;
};

} // namespace velvane
