/*
 * Writes the state as raw fields in a fixed order and reads them back in that order. Nothing in
 * the bytes marks a field, so appendTo and readFrom must change together, and the preset hashes
 * are recognised only by data being left at the end.
 */
#include "core/StateBlob.h"

#include "files/WordReader.h"

namespace velvane
{
namespace
{

using ReservedWords = std::array<int32_t, 64>;

} // namespace

StateBlob::StateBlob()
{
    std::ranges::transform(parameterSpecs, parameters.begin(),
                           [](const ParameterSpec& spec) { return toNormalised(spec, spec.defaultValue); });
}

void StateBlob::appendTo(juce::MemoryBlock& destination) const
{
    const auto append = [&](const auto&... fields) { (destination.append(&fields, sizeof fields), ...); };

    ReservedWords reserved;
    reserved.fill(-1);
    append(parameters, reserved, pianoId, reverbIndex, cabinetIndex, roomIndex, settings);

    if (currentPreset)
        append(currentPreset->bank, currentPreset->preset);
}

int StateBlob::readFrom(const void* data, int size)
{
    WordReader reader(data, size);

    size_t numRead = 0;
    // Data of 40 bytes gives 10 here, and the later parameters keep their values.
    for (; numRead < parameters.size() && !reader.isAtEnd(); ++numRead)
    {
        const auto value = reader.read<float>();
        // NaN fails both comparisons, so it becomes 0, as 1.5 does.
        parameters[numRead] = value >= 0.0f && value <= 1.0f ? value : 0.0f;
    }

    ReservedWords reserved;
    reader.readOver(reserved);

    for (auto* selection : {&pianoId, &reverbIndex, &cabinetIndex, &roomIndex})
        *selection = reader.read<int32_t>();

    reader.readOver(settings);

    currentPreset.reset();
    if (!reader.isAtEnd())
        reader.readOver(currentPreset.emplace());

    return static_cast<int>(numRead);
}

} // namespace velvane
