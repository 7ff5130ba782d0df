#pragma once

// Swings the level. Low shapes square the sine off, high ones crowd it into the end of its cycle.
// Bypassing is immediate, and the phase stands still meanwhile. It rests on silence (dsp/Silence.h),
// swinging on.

#include "dsp/Silence.h"
#include "effects/Swing.h"

namespace velvane
{

class TremoloEffect : public RestsOnSilence
{
public:
    using Settings = Swing::Settings;

    void prepare(float sampleRate) { swing.prepare(sampleRate); }
    void process(std::span<Float4> frames, const Settings& settings);

private:
    static constexpr float lowestShape = 0.3f;

    Swing swing{lowestShape};
};

} // namespace velvane
