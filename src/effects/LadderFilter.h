#pragma once

// The echo's filter, for one channel: four one-pole stages with a saturating input and a saturating
// resonance path. The mode mixes the stages' outputs; the echo uses the two-pole low and high pass.

#include <array>

namespace velvane
{

class LadderFilter
{
public:
    enum class Mode
    {
        lowPass,
        highPass,
        gentleBandPass,
        steepLowPass,
        steepHighPass,
        bandPass,
    };

    /** Worked out once for all the filters that share a cutoff. */
    struct Tuning
    {
        Tuning() = default;
        Tuning(float sampleRate, float frequencyHz);

        float cutoffHz = 0.0f;
        float pole = 0.0f, lastInputGain = 0.0f, inputGain = 0.0f;
    };

    /** A change of mode clears the filter. */
    void setMode(Mode newMode);
    void reset() { state = {}; }
    bool holdsNothing() const;

    float processSample(float x, const Tuning& tuning, float resonance);

private:
    struct Saturator;

    static const Saturator& sharedSaturator();

    const Saturator& saturate = sharedSaturator();
    Mode mode = Mode::lowPass;
    std::array<float, 5> state{}; // the first stage's input, then each stage's output
};

} // namespace velvane
