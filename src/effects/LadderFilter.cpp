/*
 * Runs a sample through four one-pole stages in a row. The last stage's output from the sample
 * before is saturated, scaled by the resonance and taken from the driven input, and the mode's
 * taps then weigh that sum and the four new outputs into the result.
 */
#include "effects/LadderFilter.h"

#include "dsp/BiquadDesign.h"
#include "dsp/FastMath.h"
#include "dsp/Silence.h"

#include <juce_dsp/juce_dsp.h>

#include <numeric>

namespace velvane
{
namespace
{

struct Drive
{
    float gain, compensation;
};

// The compensation is 0.6103 * gain^-2.642 + 0.3903.
constexpr Drive inputDrive{1.2f, 0.76730449f};
constexpr Drive feedbackDrive{1.008f, 0.98788632f};

constexpr float outputGain = 1.2f;

// Rows stand in the order of Mode, which indexes them. Every stage passes DC at a gain of 1, so
// the taps 1, -2, 1 cancel it.
struct Response
{
    std::array<float, 5> taps;
    float inputFeedback; // gives back some of the bass that resonance takes
};

// By mode.
constexpr std::array<Response, 6> responses{{
    {{0, 0, 1, 0, 0}, 0.5f},
    {{1, -2, 1, 0, 0}, 0.0f},
    {{0, 0, -1, 1, 0}, 0.5f},
    {{0, 0, 0, 0, 1}, 0.5f},
    {{1, -4, 6, -4, 1}, 0.0f},
    {{0, 0, 1, -2, 1}, 0.5f},
}};

} // namespace

struct LadderFilter::Saturator
{
    float operator()(float x, Drive drive) const
    {
        return (tanhTable.processSample(drive.gain * x) - offset) * drive.compensation;
    }

    // Must stay declared before the offset, whose initialiser reads it.
    juce::dsp::LookupTableTransform<float> tanhTable{[](float x) { return std::tanh(x); }, -5.0f, 5.0f, 128};

    // The table has no point at 0, and rounding would turn silence into a trace of DC.
    float offset = tanhTable.processSample(0.0f);
};

const LadderFilter::Saturator& LadderFilter::sharedSaturator()
{
    static const Saturator shared;
    return shared;
}

LadderFilter::Tuning::Tuning(float sampleRate, float frequencyHz)
    : cutoffHz(frequencyHz),
      pole(std::exp(limitDesignFrequency(sampleRate, frequencyHz) * (-twoPi / sampleRate))),
      lastInputGain((1.0f - pole) * (3.0f / 13.0f)), inputGain((1.0f - pole) * (10.0f / 13.0f))
{
}

void LadderFilter::setMode(Mode newMode)
{
    if (std::exchange(mode, newMode) != newMode)
        reset();
}

bool LadderFilter::holdsNothing() const
{
    return std::ranges::all_of(state, [](float x) { return isSilent(x); });
}

float LadderFilter::processSample(float x, const Tuning& tuning, float resonance)
{
    const Response& response = responses[static_cast<size_t>(mode)];
    const float input = saturate(x, inputDrive);
    const float feedback = saturate(state.back(), feedbackDrive) - input * response.inputFeedback;

    // The loop overwrites the state as it goes, but each stage also needs the previous values.
    const auto last = state;
    // The input's share of the feedback comes back positive: at a resonance of 1 and an
    // inputFeedback of 0.5, the input counts 1 + 4 * 0.5 = 3 times.
    state[0] = input - 4.0f * resonance * feedback;
    for (size_t i = 1; i < state.size(); ++i)
        state[i] =
            tuning.pole * last[i] + tuning.lastInputGain * last[i - 1] + tuning.inputGain * state[i - 1];

    return outputGain * std::inner_product(state.begin(), state.end(), response.taps.begin(), 0.0f);
}

} // namespace velvane
