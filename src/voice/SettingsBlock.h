#pragma once

// The player's keyboard settings. The window and a restored state write them, and the voices and the
// sample layer read them whenever a key goes down.

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace velvane
{

struct SettingRange
{
    float minValue, maxValue, defaultValue;

    float constrain(float value) const
    {
        return std::isfinite(value) ? std::clamp(value, minValue, maxValue) : defaultValue;
    }
};

inline constexpr SettingRange velocityCurveRange{0.5f, 2.0f, 1.0f};
inline constexpr SettingRange keymapWeightRange{0.0f, 1.0f, 0.5f};
inline constexpr SettingRange masterTuningRange{410.0f, 470.0f, 440.0f};

/** The settings as they lie in a stored state. */
struct StoredSettings
{
    StoredSettings() { reserved.fill(-1000.0f); }

    float velocityCurve = velocityCurveRange.defaultValue;
    float keymapWeight = keymapWeightRange.defaultValue;
    float masterTuning = masterTuningRange.defaultValue;
    std::array<float, 64> reserved;
};

static_assert(sizeof(StoredSettings) == 268);

class SettingsBlock
{
public:
    std::atomic<float> velocityCurve{velocityCurveRange.defaultValue}; // exponent on the velocity
    std::atomic<float> keymapWeight{keymapWeightRange.defaultValue};   // below 0.5 favours the bass
    std::atomic<float> masterTuning{masterTuningRange.defaultValue};   // of A4, in Hz

    // Calls of these two must not overlap.
    StoredSettings store() const
    {
        StoredSettings stored = lastRestored;
        stored.velocityCurve = velocityCurve;
        stored.keymapWeight = keymapWeight;
        stored.masterTuning = masterTuning;
        return stored;
    }

    void restore(const StoredSettings& stored)
    {
        lastRestored = stored;
        velocityCurve = velocityCurveRange.constrain(stored.velocityCurve);
        keymapWeight = keymapWeightRange.constrain(stored.keymapWeight);
        masterTuning = masterTuningRange.constrain(stored.masterTuning);
    }

private:
    StoredSettings lastRestored; // carries the reserved words from one state to the next
};

} // namespace velvane
