/*
 * Builds packs in a scratch folder, lets a PianoLibrary scan them and checks the entries it lists.
 * The library tests share one path: write files, call scan(), then read titles, ids, pictures or
 * model blobs from the result. The picture test stays in memory and watches a counter of compared
 * bytes instead.
 */
#include "support/Fixtures.h"
#include "support/Pictures.h"
#include "voice/PianoLibrary.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;

// Each call builds a new library from the files as they are on disk at that moment. Pointers to
// its entries last only as long as the returned object.
PianoLibrary scan(const ScratchDataFolder& data)
{
    PianoLibrary library;
    library.scanFolder(data.file("Pianos").getFullPathName());
    return library;
}

TEST(PackImage, SharesEachPictureAndComparesOnlyThoseThatMayBeOne)
{
    const auto png = pngOf(plainPicture(4, 4, juce::Colours::red));
    const PackImage first(png), again(png);
    EXPECT_EQ(first.get().getPixelData(), again.get().getPixelData());

    // Many pictures of one size, as in a folder of many packs, that differ only in their last bytes.
    constexpr size_t numPictures = 2000, pictureBytes = 4096;
    // The count runs on across images, so only the difference tells what this loop cost.
    const uint64_t comparedBefore = PackImage::bytesCompared();
    std::vector<PackImage> pictures;
    for (size_t i = 0; i < numPictures; ++i)
    {
        juce::MemoryBlock bytes(pictureBytes, true);
        // With a 64-bit size_t, any two blocks agree in their first 4088 bytes. Comparing each
        // pair in full would take some two million comparisons; the limit below has room for one.
        std::memcpy(static_cast<char*>(bytes.getData()) + pictureBytes - sizeof i, &i, sizeof i);
        pictures.emplace_back(bytes);
    }
    EXPECT_LE(PackImage::bytesCompared() - comparedBefore, pictureBytes);
}

TEST(PianoLibrary, ListsBothKindsOfPackByNameAndSkipsTheRest)
{
    const ScratchDataFolder data;
    EXPECT_EQ(scan(data).findById(0), nullptr);

    const juce::String accented(juce::CharPointer_UTF8("a\xc3\xa9"));
    // The order a, B, c ignores case, since by character code B would come first. Two packs may
    // bear the same title.
    data.write("Pianos/a.pno", packOf("First"));
    data.writeText("Pianos/B/index.json", R"({"Global": {"title": ")" + accented + R"("}})");
    data.write("Pianos/c.pno", packOf("First"));
    data.writeText("Pianos/d/index.json", "not JSON");
    // A parser that calls itself for each bracket would need 200000 nested calls here.
    data.writeText("Pianos/e/index.json", juce::String::repeatedString("[", 200000));
    data.write("Pianos/shouting.PNO", packOf("Skipped"));
    data.write("Pianos/no index.pno", ArchiveWriter().toBlock());
    data.write("Pianos/no index/nested.pno", packOf("Skipped"));
    data.writeText("Pianos/foreign.pno", "something else altogether, and long enough");

    const auto library = scan(data);
    juce::StringArray titles;
    for (const auto& entry : library.getEntries())
        titles.add(entry.title);
    ASSERT_EQ(titles.joinIntoString("|"), "First|" + accented + "|First");

    const auto* first = library.getEntries().data();
    // The id comes from the title: 97 for a and 233 for é give 97 * 31 + 233 = 3240. Equal titles
    // share an id and the first entry wins, as it does for an unknown id.
    EXPECT_EQ(library.findById(97 * 31 + 233), first + 1);
    EXPECT_EQ(library.findById(first[2].id), first);
    EXPECT_EQ(library.findById(12345), first);
    EXPECT_EQ(first->modelBlob, writeModelBlob({}));
    EXPECT_EQ(first->fontSize, 23.0f);
    EXPECT_FALSE(first->hasBackgroundColour);
}

TEST(PianoLibrary, ReadsEveryPropertyOfAnIndex)
{
    ArchiveWriter pack;
    // Colours come with 0x, with # and bare. Treble has an unknown type, a picture the pack lacks
    // and one that is no picture; the drive has no section at all.
    pack.addText("index.json", R"({
        "Global": {"title": "T", "creator": "C", "blur": 1.5, "fontSize": 19,
                   "primary": "0x80112233", "secondary": "#ff445566", "backgroundColour": "ff778899",
                   "imageLayer1": "1", "imageLayer2": "2", "imageLayer3": "3",
                   "imageTitle": "4", "imageMenu": "5", "imageMenuSelected": "6"},
        "Bass": {"type": "slider_vertical", "front": "7", "back": "8",
                 "offsetX": 1, "offsetY": 2, "titleOffsetX": 3, "titleOffsetY": -4.5},
        "Treble": {"type": "dial", "front": "missing", "back": "index.json"},
        "Output": {"type": "slider_horizontal"}})");
    // Picture n is n pixels wide, so a width tells which name was loaded.
    for (int width = 1; width <= 8; ++width)
        pack.add(juce::String(width), pngOf(plainPicture(width, 1, {})));

    const ScratchDataFolder data;
    data.write("Pianos/a.pno", pack.toBlock());
    const auto entry = scan(data).getEntries().at(0);
    const auto& [bass, treble, drive, output] = entry.skins;

    EXPECT_EQ(entry.creator, "C");
    EXPECT_EQ(std::tuple(entry.blur, entry.fontSize, entry.hasBackgroundColour),
              std::tuple(1.5f, 19.0f, true));
    EXPECT_EQ(entry.primaryColour.getARGB(), 0x80112233);
    EXPECT_EQ(entry.secondaryColour.getARGB(), 0xff445566);
    EXPECT_EQ(entry.backgroundColour.getARGB(), 0xff778899);

    int width = 0;
    for (const auto& image : {entry.imageLayer1, entry.imageLayer2, entry.imageLayer3, entry.imageTitle,
                              entry.imageMenu, entry.imageMenuSelected, bass.front, bass.back})
        EXPECT_EQ(image.get().getWidth(), ++width);
    for (const auto& image : {treble.front, treble.back, drive.front})
        EXPECT_TRUE(image.get().isNull());

    using enum PianoControlSkin::Type;
    EXPECT_EQ(std::tuple(bass.type, treble.type, drive.type, output.type),
              std::tuple(verticalSlider, knob, knob, horizontalSlider));
    EXPECT_EQ(std::tuple(bass.offsetX, bass.offsetY, bass.titleOffsetX, bass.titleOffsetY),
              std::tuple(1.0f, 2.0f, 3.0f, -4.5f));

    // Holding this image keeps its pixels alive during the second scan. Two juce::Image objects
    // are equal only if they refer to the same pixel data.
    const juce::Image shown = entry.imageLayer1;
    EXPECT_TRUE(scan(data).getEntries().at(0).imageLayer1.get() == shown) << "instances share their pixels";
}

TEST(PianoLibrary, ANameCannotReachOutsideAFolderPack)
{
    const ScratchDataFolder data;
    const auto secret = data.writeText("Pianos/secret", "secret");
    data.writeText("Pianos/pack/sub/model", "ours");
    data.writeText("Pianos/pack/~model", "ours");

    // A leading ~ counts as an ordinary character. Names that lead outside, or to a directory,
    // give an empty blob, yet the pack stays listed, or at(0) would throw.
    const std::pair<juce::String, juce::String> cases[] = {
        {"sub/model", "ours"}, {"./sub/model", "ours"},        {"~model", "ours"},
        {"../secret", ""},     {"sub/../../secret", ""},       {"sub\\..\\..\\secret", ""},
        {"sub", ""},           {secret.getFullPathName(), ""},
    };
    for (const auto& [name, content] : cases)
    {
        data.writeText("Pianos/pack/index.json",
                       R"({"Global": {"piano": )" + juce::JSON::toString(name) + "}}");
        EXPECT_EQ(scan(data).getEntries().at(0).modelBlob.toString(), content) << name;
    }
}

} // namespace
} // namespace velvane
