#include "effects/reverb/ReverbUnit.h"

#include "resources/EmbeddedResources.h"

namespace velvane
{

ReverbUnit::ReverbUnit()
{
    selectPreset(0);
}

void ReverbUnit::selectPreset(int index)
{
    const std::scoped_lock lock(presetMutex);

    const size_t chosen =
        static_cast<size_t>(index) < reverbPresetResources.size() ? static_cast<size_t>(index) : 0;
    presetIndex = static_cast<int>(chosen);
    const auto bytes = findEmbeddedResource(reverbPresetResources[chosen]);
    loadPreset(bytes.data(), static_cast<int>(bytes.size()));
}

void ReverbUnit::loadPreset(const void* data, int size)
{
    const std::scoped_lock lock(presetMutex);
    presetHandOver.publish(ReverbPreset::read(data, size));
}

} // namespace velvane
