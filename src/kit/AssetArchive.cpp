#include "kit/AssetArchive.h"

#include "files/DecodeImage.h"
#include "files/Utf8.h"
#include "kit/FontFallback.h"

#include <cstring>

#if JUCE_LINUX || JUCE_BSD
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace velvane
{
namespace
{

/** JUCE crashes on a font that FreeType refuses. A font file's big-endian words add up to a fixed number,
    which shows that it is one and that it is whole. */
bool isIntactFont(const void* bytes, int size)
{
    constexpr uint32_t fontChecksum = 0xb1b0afba;

    // Four bytes can add up as well: the table directory must be there, too.
    const auto* const font = static_cast<const uint8_t*>(bytes);
    const int tableCount = size >= 12 ? font[4] << 8 | font[5] : 0;
    if (tableCount == 0 || 12 + 16 * tableCount > size)
        return false;

    uint32_t sum = 0;
    for (int i = 0; i < size; ++i)
        sum += uint32_t{font[i]} << (24 - 8 * (i % 4));
    if (sum != fontChecksum)
        return false;

#if JUCE_LINUX || JUCE_BSD
    // JUCE takes for granted that FreeType opens the font and finds a character map in it.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return false;
    FT_Face face = nullptr;
    const bool opens = FT_New_Memory_Face(library, static_cast<const FT_Byte*>(bytes), size, 0, &face) == 0 &&
                       face->num_charmaps > 0;
    FT_Done_FreeType(library);
    return opens;
#else
    return true;
#endif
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
            if (const auto text = textFromUtf8(std::as_bytes(std::span(name, std::strlen(name)))))
                missingNames.addIfNotAlreadyThere(*text);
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
            entry->second = decodePng(bytesOf(bytes, size));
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
            entry->second = fontWithFallback(bytes, static_cast<size_t>(size));
    }
    return entry->second;
}

} // namespace velvane
