#pragma once

// The reverb as a send effect: adds its wet signal to the first two channels. The host's parameters come
// with every block; everything else is one of six characters, chosen with selectPreset().

#include "dsp/HandOver.h"
#include "effects/reverb/ReverbPreset.h"

#include <atomic>
#include <mutex>

namespace velvane
{

class ReverbUnit
{
public:
    ReverbUnit();

    // These two may be called on any threads but the audio thread, also at once.

    /** Sets presetIndex and loads that character. An index outside the list means the first. */
    void selectPreset(int index);

    /** Takes the bytes of a ReverbPreset, which reach the engine whole at the start of a block. */
    void loadPreset(const void* data, int size);

    std::atomic<int> presetIndex{0};

private:
    std::recursive_mutex presetMutex; // never held by the audio thread
    HandOver<ReverbPreset> presetHandOver;
};

} // namespace velvane
