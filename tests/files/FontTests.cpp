/*
 * Checks which characters a font is said to cover, with a shipped font and with tiny fonts built
 * here byte by byte. The builder collects the words of one character map subtable and then puts
 * the headers a reader needs in front of them. Results are compared as a list of hex codes in the
 * order asked. A character mapped to glyph 0, the box for missing ones, does not count as covered.
 */
#include "files/FontCoverage.h"
#include "support/BuildFiles.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;

/** A font of nothing but its table directory and a character map with one Unicode subtable. */
class FontWithMap
{
public:
    // Both append in big-endian order, as font files store their numbers, and return the builder
    // so that calls can be chained.
    FontWithMap& u16(uint32_t value) { return bytes(value, 2); }
    FontWithMap& u32(uint32_t value) { return bytes(value, 4); }

    std::vector<std::byte> toFont() const
    {
        std::vector<std::byte> font;
        const auto put = [&](uint32_t value, int size)
        {
            for (int i = size - 1; i >= 0; --i)
                font.push_back(static_cast<std::byte>(value >> (8 * i)));
        };
        put(0x00010000, 4); // TrueType outlines
        put(1, 2);
        for (int searchHints = 0; searchHints < 3; ++searchHints)
            put(0, 2);
        put(fourCharacterCode("cmap"), 4);
        put(0, 4);
        // The table starts at 28: 12 bytes of font header and the 16 bytes of this one directory
        // entry.
        put(28, 4);
        // The length counts the map's own 12 bytes of header, which are written below, as well as
        // the subtable.
        put(static_cast<uint32_t>(12 + map.size()), 4);
        put(0, 2); // the character map's version, its one subtable, for Windows' Unicode
        put(1, 2);
        put(3, 2);
        put(10, 2);
        // This offset counts from the start of the character map, not of the file, and leads just
        // past the header to the subtable.
        put(12, 4);
        font.insert(font.end(), map.begin(), map.end());
        return font;
    }

private:
    FontWithMap& bytes(uint32_t value, int size)
    {
        for (int i = size - 1; i >= 0; --i)
            map.push_back(static_cast<std::byte>(value >> (8 * i)));
        return *this;
    }

    std::vector<std::byte> map;
};

// No coverage and a coverage without these characters both give an empty string, so a test that
// must tell them apart looks at the optional itself.
juce::String coveredOf(const std::optional<FontCoverage>& coverage,
                       std::initializer_list<char32_t> characters)
{
    juce::StringArray covered;
    for (const auto character : characters)
        if (coverage && coverage->contains(character))
            covered.add(juce::String::toHexString(static_cast<int>(character)));
    return covered.joinIntoString(" ");
}

TEST(FontCoverage, ReadsTheShippedFontsMap)
{
    juce::MemoryBlock overpass;
    ASSERT_TRUE(fontFile("Overpass-Regular.ttf").loadFileAsData(overpass));
    const auto coverage = FontCoverage::of(bytesOf(overpass));

    // A, é, the ellipsis; alpha, a private character, a piano.
    EXPECT_EQ(coveredOf(coverage, {0x41, 0xe9, 0x2026, 0x3b1, 0xe000, 0x1f3b9}), "41 e9 2026");
}

TEST(FontCoverage, ReadsBothKindsOfMapForUnicode)
{
    // Segments: A to C shifted onto glyphs 1 to 3; alpha and beta looked up, beta to the box; the end.
    const auto segments = FontWithMap()
                              .u16(4)
                              .u16(40)
                              .u16(0)
                              .u16(6)
                              .u16(0)
                              .u16(0)
                              .u16(0)
                              .u16(0x43)
                              .u16(0x3b2)
                              .u16(0xffff)
                              .u16(0)
                              .u16(0x41)
                              .u16(0x3b1)
                              .u16(0xffff)
                              .u16(0x10000 - 0x40)
                              .u16(0)
                              .u16(1)
                              .u16(0)
                              .u16(4)
                              .u16(0)
                              .u16(5)
                              .u16(0)
                              .toFont();
    // Adding 0x10000 - 0x40 to 0x41 gives 0x10001, which is glyph 1 in 16 bits. For alpha, the
    // range offset of 4 counts from its own place, skips the last segment's offset and lands on
    // glyph 5. Beta reads the 0 after it. The end segment's 0xffff plus 1 wraps to glyph 0, so
    // that is not covered either.
    EXPECT_EQ(coveredOf(FontCoverage::of(segments), {0x40, 0x41, 0x43, 0x44, 0x3b1, 0x3b2, 0xffff}),
              "41 43 3b1");

    // Groups, out of order: one that starts on the box, and one of a single character.
    const auto groups = FontWithMap()
                            .u16(12)
                            .u16(0)
                            .u32(40)
                            .u32(0)
                            .u32(2)
                            .u32(0x1f3b9)
                            .u32(0x1f3bb)
                            .u32(0)
                            .u32(0x41)
                            .u32(0x41)
                            .u32(7)
                            .toFont();
    // The first group counts up from glyph 0, so 0x1f3b9 is the box, while 0x1f3ba and 0x1f3bb get
    // glyphs 1 and 2. The codes beside each group, 0x42 and 0x1f3bc, show that both ends are kept.
    EXPECT_EQ(coveredOf(FontCoverage::of(groups), {0x41, 0x42, 0x1f3b9, 0x1f3ba, 0x1f3bb, 0x1f3bc}),
              "41 1f3ba 1f3bb");
}

TEST(FontCoverage, HasNothingToSayOfAFontCutShort)
{
    juce::MemoryBlock overpass;
    ASSERT_TRUE(fontFile("Overpass-Regular.ttf").loadFileAsData(overpass));
    const auto whole = bytesOf(overpass);

    // A cut that reaches the map reads it whole; any other reads nothing.
    const auto some = {char32_t{0x20}, char32_t{0x41}, char32_t{0xe9}, char32_t{0x3b1}, char32_t{0xfb01}};
    const auto wholeCoverage = coveredOf(FontCoverage::of(whole), some);
    // Steps of 97 bytes spread the cuts over the whole file without trying each length.
    for (size_t size = 0; size < whole.size(); size += 97)
    {
        const auto cut = FontCoverage::of(whole.first(size));
        // Only nothing or the full answer will do. A partial answer would mean that a map cut in
        // two had been used.
        EXPECT_TRUE(!cut || coveredOf(cut, some) == wholeCoverage) << size;
    }
    // The header announces 0xfffe / 2 = 32767 segments, and the file ends right there.
    EXPECT_FALSE(FontCoverage::of(FontWithMap().u16(4).u16(14).u16(0).u16(0xfffe).toFont()));
    // At 12 bytes a group, 0x7fffffff groups and the 16 bytes of header come to 4 in 32 bits. A
    // size check that wraps would find that this fits.
    EXPECT_FALSE(FontCoverage::of(FontWithMap().u16(12).u16(0).u32(16).u32(0).u32(0x7fffffff).toFont()));
}

} // namespace
} // namespace velvane
