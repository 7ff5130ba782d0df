#pragma once

// The reverb as a send effect: adds its wet signal to the two channels. The host's parameters come
// with every block; everything else is one of six characters, chosen with selectPreset(). The first block
// that it works after prepare() starts at its settings. It rests on silence (dsp/Silence.h) once its tail
// has died away.

#include "dsp/HandOver.h"
#include "dsp/Silence.h"
#include "effects/reverb/ReverbEngine.h"

#include <atomic>
#include <mutex>

namespace velvane
{

class ReverbUnit : public RestsOnSilence
{
public:
    struct Settings
    {
        bool bypassed = false;
        float decaySeconds = 2.0f; // to fall by 60 dB
        float level = 0.5f;
        float width = 0.7f; // 0 is mono
    };

    ReverbUnit();

    /** Clears, and loads the character at presetIndex again. */
    void prepare(double sampleRate);

    /** Call it for every block: going into bypass is what ends the tail. */
    void process(std::span<float> left, std::span<float> right, const Settings& settings);

    // These two may be called on any threads but the audio thread, also at once.

    /** Sets presetIndex and loads that character. An index outside the list means the first. */
    void selectPreset(int index);

    /** Takes the bytes of a ReverbPreset, which reach the engine whole at the start of a block. */
    void loadPreset(const void* data, int size);

    std::atomic<int> presetIndex{0};

private:
    void takeNewPreset();
    void processSlice(std::span<float> left, std::span<float> right);

    std::recursive_mutex presetMutex; // never held by the audio thread
    HandOver<ReverbPreset> presetHandOver;

    ReverbEngine engine;
    bool bypassed = true;
    bool justPrepared = false;
    LinearRamp levelRamp;
    std::vector<float> scratchLeft, scratchRight;
};

} // namespace velvane
