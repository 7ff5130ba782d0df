/*
 * Checks how files are read within a limit, how a name inside a folder is resolved to a real path,
 * and how a folder's change stamp behaves. Each test works in a scratch folder that it fills
 * itself. A refused read shows as "(none)" and a refused name as an empty result. The tests with
 * pipes and symbolic links are left out on Windows.
 */
#include "files/AppDataFolders.h"
#include "files/FileReading.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#if !JUCE_WINDOWS
#include <sys/stat.h>
#endif

namespace velvane
{
namespace
{

using namespace test;

juce::String textOf(const std::optional<juce::MemoryBlock>& bytes)
{
    return bytes ? bytes->toString() : "(none)";
}

TEST(RegularFile, ReadsNoMoreThanItsKindMayHold)
{
    const ScratchDataFolder data;
    const auto file = data.writeText("a", "0123456789");
    const auto empty = data.writeText("empty", "");

    // The limit is inclusive: ten bytes pass a limit of 10. With 9 the whole read is refused, and
    // no shortened text comes back.
    EXPECT_EQ(textOf(readRegularFile(file, 10)), "0123456789");
    EXPECT_EQ(textOf(readRegularFile(file, 9)), "(none)");
    EXPECT_EQ(textOf(readRegularFile(empty, 0)), "");
    EXPECT_EQ(textOf(readRegularFile(data.file("missing"), 10)), "(none)");
    EXPECT_EQ(textOf(readRegularFile(data.file(), 1 << 20)), "(none)");

    const RegularFile open(file, 10);
    EXPECT_EQ(open.getSize(), 10u);
    EXPECT_EQ(textOf(open.read(3, 4)), "3456");
    // Reading nothing right at the end is allowed and gives an empty block, unlike the same read
    // one byte further on.
    EXPECT_EQ(textOf(open.read(10, 0)), "");
    // The first range ends at 11 in a file of 10 bytes, and the second starts past the end. In the
    // third, 1 plus the largest 64-bit number wraps to 0, so a check on the plain sum would let it
    // through.
    for (const auto& [offset, count] : {std::pair<uint64_t, uint64_t>{8, 3}, {11, 0}, {1, ~uint64_t{0}}})
        EXPECT_EQ(textOf(open.read(offset, count)), "(none)") << offset << " " << count;
}

TEST(RegularFile, FindsWhereANameInsideAFolderReallyLeads)
{
    const ScratchDataFolder data;
    const auto file = data.writeText("pack/sub/file", "");
    // This file exists so that "../other" is refused for where it lies and not for being missing.
    data.writeText("pack/other", "");
    const auto sub = data.file("pack/sub");

    EXPECT_EQ(realFileInside(data.file("pack"), "sub/file"), file);
    EXPECT_EQ(realFileInside(sub, "./file"), file);
    // The path climbs out of `sub` and comes back in. What counts is where it ends.
    EXPECT_EQ(realFileInside(sub, "../../pack/sub/file"), file);
    // "../sub" ends at the folder itself, which is not a file inside it. JUCE takes a leading "~"
    // for the home folder on systems other than Windows.
    for (const auto* name : {"missing", "../other", "..", "../sub", "~"})
        EXPECT_FALSE(realFileInside(sub, name)) << name;
}

TEST(DataFolder, AFoldersStampChangesWithEachEntryAddedRemovedOrRenamedInIt)
{
    const ScratchDataFolder data;
    const auto folder = data.file("bank");
    const auto stamp = [&] { return AppDataFolders::changeStampOf(folder.getFullPathName()); };
    // Zero stands for no folder: the path does not exist yet here, and further down it names a
    // plain file.
    EXPECT_EQ(stamp(), 0);
    data.writeText("bank/file", "");
    EXPECT_NE(stamp(), 0);
    data.writeText("other", "");
    EXPECT_EQ(AppDataFolders::changeStampOf(data.file("other").getFullPathName()), 0);

    // Within a second of each other, as the folders of an open browser may change. Older kernels keep a
    // folder's time in steps of their clock's tick, up to 10 ms, and so do the steps here.
    const std::pair<const char*, std::function<bool()>> changes[] = {
        {"a file added", [&] { return folder.getChildFile("added").create().wasOk(); }},
        {"a file renamed",
         [&] { return folder.getChildFile("added").moveFileTo(folder.getChildFile("moved")); }},
        {"a file removed", [&] { return folder.getChildFile("moved").deleteFile(); }},
        {"a folder added", [&] { return folder.getChildFile("sub").createDirectory().wasOk(); }},
        {"a folder renamed",
         [&] { return folder.getChildFile("sub").moveFileTo(folder.getChildFile("bank")); }},
        {"a folder removed", [&] { return folder.getChildFile("bank").deleteRecursively(); }},
    };
    // The changes build on each other, as "added" becomes "moved" and is then deleted, so one that
    // fails ends the test.
    for (const auto& [change, make] : changes)
    {
        // Sets this change apart in time from the one before it, whose time `before` then holds.
        // Without the pause both could fall into the same tick and give equal stamps.
        juce::Thread::sleep(20);
        const auto before = stamp();
        ASSERT_TRUE(make()) << change;
        EXPECT_NE(stamp(), before) << change;
    }
}

#if !JUCE_WINDOWS

TEST(RegularFile, NeitherWaitsNorReadsWithoutEndWhateverThePathNames)
{
    const ScratchDataFolder data;
    const auto file = data.writeText("pack/file", "bytes");
    data.writeText("outside", "secret");
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. A reader that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(data.file("fifo").getFullPathName().toRawUTF8(), 0644), 0);
    // A relative target is resolved from the folder that holds the link, so ".." in `pack` leads
    // to the scratch folder and "file" to its neighbour.
    const auto link = [&](const char* name, const char* target)
    { ASSERT_TRUE(juce::File::createSymbolicLink(data.file(name), target, true)); };
    link("zero", "/dev/zero");
    link("to fifo", "fifo");
    link("to folder", "pack");
    link("to file", "pack/file");
    link("pack/out", "..");
    link("pack/file out", "../outside");
    link("pack/in", "file");

    for (const auto* name : {"fifo", "zero", "to fifo", "to folder"})
        EXPECT_EQ(textOf(readRegularFile(data.file(name), 1 << 20)), "(none)") << name;
    // A link as such is no reason to refuse: this one ends at a regular file and is read.
    EXPECT_EQ(textOf(readRegularFile(data.file("to file"), 1 << 20)), "bytes");

    const auto pack = data.file("pack");
    EXPECT_EQ(realFileInside(pack, "in"), file);
    // This goes out through one link and back into `pack`, so it is accepted. The names refused
    // below end outside the folder.
    EXPECT_EQ(realFileInside(pack, "out/pack/file"), file);
    for (const auto* name : {"out/outside", "file out", "out/zero"})
        EXPECT_FALSE(realFileInside(pack, name)) << name;
}

#endif

} // namespace
} // namespace velvane
