#pragma once

// Swings the level. Low shapes square the sine off, high ones crowd it into the end of its cycle.
// Bypassing is immediate, and the phase stands still meanwhile.

#include "effects/StereoPhase.h"

namespace velvane
{

class TremoloEffect
{
public:
    using Settings = SwingSettings;

    void prepare(float sampleRate);
    void process(std::span<Float4> frames, const Settings& settings);

private:
    Settings lastSettings{.bypassed = false, .depth = 0.0f, .rateHz = 1.0f, .shape = 0.0f, .width = 0.0f};
    StereoPhase phase;
    LinearRamp depthRamp, shapeRamp;
};

} // namespace velvane
