#pragma once

// Swings the pitch by reading the signal from a moving delay; nothing of the dry signal is left. The
// shape skews the swing. Bypassing is immediate, and the phase stands still meanwhile. It rests on
// silence (dsp/Silence.h), swinging on.

#include "dsp/Silence.h"
#include "dsp/SimdDelayLine.h"
#include "effects/Swing.h"

namespace velvane
{

class VibratoEffect : public RestsOnSilence
{
public:
    using Settings = Swing::Settings;

    void prepare(float sampleRate);
    void process(std::span<Float4> frames, const Settings& settings);

private:
    static constexpr float lowestShape = 0.5f;

    Swing swing{lowestShape};
    SimdDelayLine line;
    float fullSwingSamples = 0.0f;
};

} // namespace velvane
