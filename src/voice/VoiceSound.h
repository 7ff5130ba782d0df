#pragma once

// What a voice sounds with, apart from juce::SynthesiserVoice's bookkeeping: its operators, its pickup
// and what the key set them to. EPVoice renders it sample by sample, VoiceLanes several side by side.
// It includes nothing of JUCE, so that the lanes can be built for AVX2 on their own.

#include "voice/EPOperator.h"

#include <vector>

namespace velvane
{

struct VoiceSound
{
    static constexpr float toneGain = 0.1f; // a 20 dB pad: 64 voices share one bus
    static constexpr float partialGain = 0.002f;

    EPCarrier carrier{2.0f, 15000.0f, 0.0f, 80.0f};
    EPModulator modulator{0.0f, 5000.0f, 0.0f, 40.0f};
    EPCarrier partial{2.0f, 600.0f, 0.0f, 100.0f};
    BiquadFilter pickup;

    float carrierSaturation = 0.0f;
    float envelopeExponent = 1.0f;
    float keyGain = 1.0f;
    float feedback = 0.0f;
    float depth = 0.0f;
    float depthScale = 1.0f;

    // The carrier's levels go by the sample of the buffer rendered into, as a block's MIDI events do. A
    // ring at least a block long gives every sample of one block a place of its own, wherever it begins.
    std::vector<float> envelopeLevels;

    size_t envelopePlaceOf(size_t sample) const { return sample & (envelopeLevels.size() - 1); }
};

} // namespace velvane
