/*
 * Checks the archive's byte layout, its lookup by name and what it refuses. The tests build a file
 * with the writer, overwrite single words or bytes where needed, and load the result. The layout
 * is a 32-byte header, then a table of 64-byte names, one of offsets and one of sizes, then the
 * data.
 */
#include "files/InstrumentArchive.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;

// A missing entry reads as "(none)", which keeps it apart from one that is there but empty.
std::string textOf(const InstrumentArchive& archive, std::string_view name)
{
    const auto entry = archive.find(name);
    return entry ? std::string(reinterpret_cast<const char*>(entry->data()), entry->size()) : "(none)";
}

// Takes the block by value, so the caller's good file stays as it was and can be damaged again in
// another way.
juce::MemoryBlock withWord(juce::MemoryBlock bytes, int offset, uint32_t word)
{
    bytes.copyFrom(&word, offset, sizeof word);
    return bytes;
}

TEST(Archive, HasItsTablesAtFixedOffsets)
{
    const auto zeros = [](int words) { return juce::String::repeatedString(" 00000000", words); };
    const auto bytes = ArchiveWriter().addText("ab", "1234").addText("c", "56").toBlock();
    // Two entries take 32 + 2 * 72 = 176 bytes before the data, which is the first offset, b0. The
    // second follows the four bytes of "1234", at b4.
    EXPECT_EQ(hexOf(bytes), "7261766d 02000000" + zeros(6) + " 61620000" + zeros(15) + " 63000000" +
                                zeros(15) + " b0000000 b4000000 04000000 02000000 31323334 3536");

    InstrumentArchive archive;
    ASSERT_TRUE(archive.load(withWord(bytes, 40, 0xffffffff))); // what follows a name's zero means nothing
    EXPECT_EQ(textOf(archive, "ab"), "1234");
    EXPECT_EQ(textOf(archive, "c"), "56");
}

TEST(Archive, FindsTheFirstEntryOfExactlyThatName)
{
    const std::string longest(63, 'x');
    auto bytes = ArchiveWriter()
                     .addText(longest, "0")
                     .addText("one", "1")
                     .addText("one", "2")
                     .add("nil", {})
                     .toBlock();

    InstrumentArchive archive;
    archive.load(bytes);
    EXPECT_EQ(textOf(archive, longest), "0");
    EXPECT_EQ(textOf(archive, "one"), "1");
    EXPECT_EQ(textOf(archive, "nil"), "");
    EXPECT_FALSE(archive.find("One") || archive.find("on"));

    // This overwrites the zero that ends the first name. With no end within its 64 bytes, it must
    // match neither 63 nor 64 letters.
    bytes[32 + 63] = 'x';
    archive.load(bytes);
    EXPECT_FALSE(archive.find(longest) || archive.find(longest + "x"));
}

TEST(Archive, RefusesWhatDoesNotFitTheFile)
{
    const auto good = ArchiveWriter().addText("a", "1234").toBlock();
    const auto empty = ArchiveWriter().toBlock();
    // With a single entry, its offset follows the one name at 32 + 64 = 96, and its size comes
    // next.
    constexpr int countAt = 4, offsetAt = 96, sizeAt = 100;

    const std::pair<juce::MemoryBlock, bool> cases[] = {
        {empty, true},
        {{empty.getData(), 31}, false},
        {withWord(good, 0, 0x7261766d), false},
        {withWord(good, countAt, 2), false},
        {withWord(good, countAt, 0x20000000), false}, // 72 times this is 0 in 32 bits
        {withWord(good, sizeAt, 5), true},
        {withWord(good, offsetAt, 0xfffffffe), true},
    };
    for (const auto& [bytes, loads] : cases)
    {
        InstrumentArchive archive;
        // A good file is loaded first, so a refused one must also drop the entries held before.
        // The file has 108 bytes with the data at 104: a size of 5 would end at 109, and the
        // offset 0xfffffffe plus 4 wraps to 2 in 32 bits. Both files load, but the entry is not
        // found.
        archive.load(good);
        EXPECT_EQ(archive.load(bytes), loads) << hexOf(bytes);
        EXPECT_FALSE(archive.find("a")) << hexOf(bytes);
    }
}

} // namespace
} // namespace velvane
