#pragma once

// What a host keeps with a project and a preset file holds after its header, and its bytes: 700 of them,
// or 708 with the name of the current preset.

#include "core/ParameterSpecs.h"
#include "voice/SettingsBlock.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace velvane
{

/** juce::String::hashCode of the two names. */
struct PresetHashes
{
    int32_t bank = 0, preset = 0;
};

struct StateBlob
{
    /** Every parameter at its default. */
    StateBlob();

    void appendTo(juce::MemoryBlock& destination) const;

    /** Cannot fail. Parameters and settings that the data does not reach keep their values; selections
        become 0. Returns how many parameters it reached. */
    int readFrom(const void* data, int size);

    std::array<float, numParameters> parameters; // normalised
    int32_t pianoId = 0;
    int32_t reverbIndex = 0;
    int32_t cabinetIndex = 0;
    int32_t roomIndex = 0;
    StoredSettings settings;
    std::optional<PresetHashes> currentPreset;
};

} // namespace velvane
