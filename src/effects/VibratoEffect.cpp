#include "effects/VibratoEffect.h"

#include "dsp/FastMath.h"

namespace velvane
{
namespace
{

constexpr float fullSwingSeconds = 0.005f;
constexpr unsigned spareFrames = 8;

} // namespace

void VibratoEffect::prepare(float sampleRate)
{
    fullSwingSamples = sampleRate * fullSwingSeconds;
    line.setSize(static_cast<unsigned>(fullSwingSamples) + spareFrames);

    phase.prepare(sampleRate, lastSettings);
    depthRamp.reset(lastSettings.depth);
    shapeRamp.reset(lastSettings.startingShape());
}

void VibratoEffect::process(std::span<Float4> frames, const Settings& settings)
{
    if (settings.bypassed)
        return;

    lastSettings = settings;
    const int length = static_cast<int>(frames.size());
    phase.setTargets(settings, length);
    depthRamp.setTarget(settings.depth, length);
    shapeRamp.setTarget(1.5f * settings.shape + 0.5f, length);

    for (Float4& frame : frames)
    {
        const Float4 swing = 0.5f * fastSin4(twoPi * fastPow4(phase.next(), shapeRamp.next())) + 0.5f;
        line.setDelay(fullSwingSamples * depthRamp.next() * swing + 1.0f);

        const Float4 delayed = line.read();
        line.write(frame);
        frame = delayed;
    }
}

} // namespace velvane
