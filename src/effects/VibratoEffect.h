#pragma once

// Swings the pitch by reading the signal from a moving delay; nothing of the dry signal is left. The
// shape skews the swing. Bypassing is immediate, and the phase stands still meanwhile.

#include "dsp/SimdDelayLine.h"
#include "effects/StereoPhase.h"

namespace velvane
{

class VibratoEffect
{
public:
    using Settings = SwingSettings;

    void prepare(float sampleRate);
    void process(std::span<Float4> frames, const Settings& settings);

private:
    Settings lastSettings{.bypassed = false, .depth = 0.0f, .rateHz = 2.0f, .shape = 0.0f, .width = 0.0f};
    StereoPhase phase;
    LinearRamp depthRamp, shapeRamp;
    SimdDelayLine line;
    float fullSwingSamples = 0.0f;
};

} // namespace velvane
