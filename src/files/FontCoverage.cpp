#include "files/FontCoverage.h"

#include <algorithm>

namespace velvane
{
namespace
{

constexpr char32_t lastCharacter = 0x10ffff;

/** A font's words are big-endian. One that lies beyond the end reads as 0 and marks the font damaged. */
struct FontBytes
{
    ByteView bytes;
    bool intact = true;

    uint32_t read(size_t offset, size_t size)
    {
        if (offset > bytes.size() || bytes.size() - offset < size)
        {
            intact = false;
            return 0;
        }

        uint32_t value = 0;
        for (const auto byte : bytes.subspan(offset, size))
            value = value << 8 | std::to_integer<uint32_t>(byte);
        return value;
    }

    uint32_t u16(size_t offset) { return read(offset, 2); }
    uint32_t u32(size_t offset) { return read(offset, 4); }
};

std::optional<size_t> findTable(FontBytes& font, uint32_t tag)
{
    const uint32_t count = font.u16(4);
    for (uint32_t i = 0; i < count && font.intact; ++i)
        if (const size_t record = 12 + 16 * size_t{i}; font.u32(record) == tag)
            return font.u32(record + 8);
    return std::nullopt;
}

/** Of the maps for Unicode, the one of the whole range, else the one of its first 65536 characters. */
std::optional<size_t> findUnicodeMap(FontBytes& font, size_t characterMaps)
{
    std::optional<size_t> found;
    const uint32_t count = font.u16(characterMaps + 2);
    for (uint32_t i = 0; i < count && font.intact; ++i)
    {
        const size_t record = characterMaps + 4 + 8 * size_t{i};
        const uint32_t platform = font.u16(record), encoding = font.u16(record + 2);
        const size_t map = characterMaps + font.u32(record + 4);
        const bool forUnicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        const uint32_t format = font.u16(map);

        if (forUnicode && (format == 12 || (format == 4 && (!found || font.u16(*found) != 12))))
            found = map;
    }
    return font.intact ? found : std::nullopt;
}

} // namespace

std::optional<FontCoverage> FontCoverage::of(ByteView bytes)
{
    FontBytes font{bytes};
    const auto characterMaps = findTable(font, fourCharacterCode("cmap"));
    const auto map = characterMaps ? findUnicodeMap(font, *characterMaps) : std::nullopt;
    if (!map)
        return std::nullopt;

    FontCoverage coverage;
    if (font.u16(*map) == 12)
    {
        // Groups of characters whose glyphs follow each other, from the group's first glyph on.
        const uint32_t groups = font.u32(*map + 12);
        if (size_t{groups} * 12 > bytes.size())
            return std::nullopt;

        for (uint32_t i = 0; i < groups && font.intact; ++i)
        {
            const size_t group = *map + 16 + 12 * size_t{i};
            const uint32_t start = font.u32(group),
                           last = std::min(font.u32(group + 4), uint32_t{lastCharacter});
            const uint32_t first = font.u32(group + 8) == 0 ? start + 1 : start; // glyph 0 is the box
            if (start <= last && first <= last)
                coverage.ranges.emplace_back(first, last);
        }
    }
    else
    {
        // Segments of characters, each either shifted to its glyphs or looked up in a table. Segments are
        // sorted by their last character, so each character is looked at once, however a font overlaps them.
        const size_t segments = font.u16(*map + 6) / 2;
        const size_t lasts = *map + 14, firsts = lasts + 2 * segments + 2, deltas = firsts + 2 * segments,
                     lookups = deltas + 2 * segments;

        char32_t next = 0;
        for (size_t i = 0; i < segments && font.intact; ++i)
        {
            const uint32_t last = font.u16(lasts + 2 * i), delta = font.u16(deltas + 2 * i);
            const uint32_t lookup = font.u16(lookups + 2 * i);
            const uint32_t first = font.u16(firsts + 2 * i);

            for (char32_t character = std::max(char32_t{first}, next); character <= last && font.intact;
                 ++character)
            {
                uint32_t glyph =
                    lookup == 0 ? character : font.u16(lookups + 2 * i + lookup + 2 * (character - first));
                if (lookup == 0 || glyph != 0)
                    glyph = (glyph + delta) & 0xffff;

                // 0xffff is no character, only the end of the last segment.
                if (glyph != 0 && character != 0xffff)
                    coverage.add(character);
            }
            next = std::max(next, static_cast<char32_t>(last + 1));
        }
    }
    if (!font.intact)
        return std::nullopt;

    std::ranges::sort(coverage.ranges);
    std::vector<std::pair<char32_t, char32_t>> merged;
    for (const auto& range : coverage.ranges)
        if (!merged.empty() && range.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, range.second);
        else
            merged.push_back(range);
    coverage.ranges = std::move(merged);
    return coverage;
}

bool FontCoverage::contains(char32_t character) const
{
    const auto after = std::ranges::upper_bound(ranges, character, {}, &std::pair<char32_t, char32_t>::first);
    return after != ranges.begin() && character <= std::prev(after)->second;
}

void FontCoverage::add(char32_t character)
{
    if (!ranges.empty() && ranges.back().second + 1 == character)
        ranges.back().second = character;
    else
        ranges.emplace_back(character, character);
}

} // namespace velvane
