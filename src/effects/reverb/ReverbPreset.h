#pragma once

// A reverb character, and its bytes: one little-endian float from 0 to 1 for each row of
// reverbParameterTable, then a word that nothing reads.

#include "dsp/ParameterSpec.h"

#include <array>

namespace velvane
{

extern const std::array<ParameterSpec, 26> reverbParameterTable;

enum class ReverbEqType
{
    highPass,
    lowShelf,
    peak,
    highShelf,
    lowPass,
};

struct ReverbEqSettings
{
    float frequency = 1000.0f;
    float q = 0.1f;
    float gainDb = 1.0f;
    ReverbEqType type = ReverbEqType::lowPass;
    bool bypassed = false;
};

inline constexpr int numReverbTypes = 3;

struct ReverbPreset
{
    /** Cannot fail: a row that the data does not reach takes its minimum, and none leaves its range. */
    static ReverbPreset read(const void* data, int size);

    float preDelayMs = 0.0f;
    ReverbEqSettings preEq, postEq;
    float dampingHz = 0.0f;
    float diffusion = 0.0f;
    float spread = 0.0f;
    float modRateHz = 0.0f;
    float modDepth = 0.0f;
    int reverbType = 0;
    float earlyLateMix = 0.0f; // 0 is early reflections alone, 1 the tail alone
};

} // namespace velvane
