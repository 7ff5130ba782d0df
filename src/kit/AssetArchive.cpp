#include "kit/AssetArchive.h"

#include "voice/DecodeImage.h"

namespace velvane
{
namespace
{

/** JUCE crashes on a font that FreeType refuses. A font file's big-endian words add up to a fixed number,
    which shows that it is one and that it is whole. */
bool isIntactFont(const void* bytes, int size)
{
    constexpr uint32_t fontChecksum = 0xb1b0afba;

    uint32_t sum = 0;
    for (int i = 0; i < size; ++i)
        sum += uint32_t{static_cast<const uint8_t*>(bytes)[i]} << (24 - 8 * (i % 4));
    return sum == fontChecksum;
}

} // namespace

AssetArchive::AssetArchive(const juce::File& path) : file(path, maxFileBytes::assetArchive)
{
    const auto head = file.read(0, sizeof(ArchiveHead));
    const auto tableSize = head ? ArchiveTable::sizeOf(bytesOf(*head), file.getSize()) : std::nullopt;
    const auto tableBytes = tableSize ? file.read(0, *tableSize) : std::nullopt;
    if (!tableBytes)
        return;

    table = ArchiveTable(bytesOf(*tableBytes), file.getSize());
    valid = true;
}

const void* AssetArchive::getResource(const char* name, int& size)
{
    size = 0;
    auto cached = cache.find(name);
    if (cached == cache.end())
    {
        const auto extent = table.find(name);
        auto bytes = extent ? file.read(extent->offset, extent->size) : std::nullopt;
        if (!bytes)
        {
            missingNames.addIfNotAlreadyThere(juce::String::fromUTF8(name));
            return nullptr;
        }
        cached = cache.emplace(name, std::move(*bytes)).first;
    }

    size = static_cast<int>(cached->second.getSize());
    return cached->second.getData();
}

void AssetArchive::releaseResource(const char* name)
{
    cache.erase(name);
}

juce::Image loadImage(AssetArchive& archive, const juce::String& name)
{
    const auto [entry, isNew] = archive.images.try_emplace(name);
    if (isNew)
    {
        int size = 0;
        if (const void* const bytes = archive.getResource(name.toRawUTF8(), size))
            entry->second = decodeImage({static_cast<const std::byte*>(bytes), static_cast<size_t>(size)});
        archive.releaseResource(name.toRawUTF8());
    }
    return entry->second;
}

juce::Font loadTypeface(AssetArchive& archive, const juce::String& name)
{
    const auto [entry, isNew] = archive.fonts.try_emplace(name);
    if (isNew)
    {
        int size = 0;
        const void* const bytes = archive.getResource(name.toRawUTF8(), size);
        if (isIntactFont(bytes, size))
            entry->second =
                juce::Font(juce::Typeface::createSystemTypefaceFor(bytes, static_cast<size_t>(size)));
    }
    return entry->second;
}

} // namespace velvane
