#pragma once

// Turns two channels into their reverberation, in place:
//
//     pre-delay -> equaliser -> early reflections -> all-pass -> combs -> all-pass -> equaliser
//                                       '--------------------------------------------------+-> spread
//
// The sides never meet before the spread. Where both travel in one Float4, the left is in lane 0 and the
// right in lane 2. Settings glide, and belong to the thread that processes. Prepare before processing.

#include "effects/reverb/ReverbDelays.h"
#include "effects/reverb/ReverbEqSection.h"
#include "effects/reverb/ReverbTypeSet.h"

namespace velvane
{

class ReverbEngine
{
public:
    ReverbEngine();

    /** Allocates when the rate is new, and always clears. */
    void prepare(float newRate);
    void clear();

    /** Another reverb type ends the tail at the next block. */
    void setPreset(const ReverbPreset& preset);
    void setDecayTarget(float seconds) { decayRamp.setTarget(seconds); }
    void setSpreadTarget(float spread) { spreadRamp.setTarget(spread); }

    /** Takes the settings at once, as though they had always been these. */
    void endGlides();

    void process(std::span<float> left, std::span<float> right);

    /** True once the input has been silent and all that the engine holds has died away. */
    bool holdsNothing() const;

    /** Moves the glides, the cross-fade and the modulation on as processing that many frames of silence
        would, to the last bit. */
    void skip(size_t frames);

private:
    static constexpr size_t maxCombs = 10;

    void sizeLines();
    void takeSettings();
    void advanceGlides();
    Float4 processFrame(Float4 input);
    Float4 runCombs(Float4 input);

    void setReverbType(int type);
    void applySpread(float spread);
    void setDecay(float seconds);
    void setDamping(float frequencyHz);
    void setModRate(float rateHz);
    void setModDepth(float depth);
    float preDelayFrames() const { return preDelayRamp.target / 1000.0f * sampleRate; }

    template <typename Function>
    void forEachComb(Function function);
    template <typename Function>
    void forEachLine(Function function) const;

    float sampleRate = 0.0f;
    std::array<ReverbTypeSet, numReverbTypes> typeSets;
    int reverbType = 0, appliedType = 0;
    ReverbEqSettings preEqSettings, postEqSettings;
    LinearRamp preDelayRamp, decayRamp, dampingRamp, spreadRamp;
    LinearRamp modRateRamp, modDepthRamp, diffusionRamp, earlyLateMixRamp;

    PreDelayLine preDelay;
    ReverbEqSection preEq, postEq;
    EarlyReflectionLine earlyLeft, earlyRight;
    ReverbAllPass inputAllPass, outputAllPass;
    std::array<DampedComb, maxCombs> combs; // left, right, left, right
    size_t combCount = 0;
    ModulatedComb modCombLeft, modCombRight;
    Float4 combOutputWeight;

    size_t silentFrames = 0; // given to every line in a row, up to the longest
    size_t longestLine = 0;
};

} // namespace velvane
