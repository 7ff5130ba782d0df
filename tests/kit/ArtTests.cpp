/*
 * Checks how assets are read and how backgrounds are painted, using a temporary file and pictures
 * in memory. The asset tests build a block with ArchiveWriter, often damage it, write it out
 * through open() and then ask the archive for raw bytes, a picture or a font. A load that fails
 * must give a null image or the default juce::Font, which the tests compare against. The
 * background tests hang Element objects below an owner, compose them into one picture and measure
 * the area that a single colour covers there.
 */
#include "content/ArchiveWriter.h"
#include "kit/AssetArchive.h"
#include "kit/FontFallback.h"
#include "kit/MVBackground.h"
#include "support/BuildFiles.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;
using juce::Colours::blue, juce::Colours::lime, juce::Colours::red;
using Area = juce::Rectangle<int>;

juce::MemoryBlock fontBytes(const juce::String& name)
{
    juce::MemoryBlock bytes;
    fontFile(name).loadFileAsData(bytes);
    return bytes;
}

// The block comes in by value, so shortening it leaves the caller's block whole. One good archive
// can therefore be cut in several ways within a single test.
juce::MemoryBlock cutTo(size_t size, juce::MemoryBlock bytes)
{
    bytes.setSize(size);
    return bytes;
}

class Assets : public testing::Test
{
protected:
    // Each call replaces the content of the same file, so a second archive opened in one test
    // takes over the path of the first.
    AssetArchive open(const juce::MemoryBlock& bytes)
    {
        file.getFile().replaceWithData(bytes.getData(), bytes.getSize());
        return AssetArchive(file.getFile());
    }

    // Deletes its file when the fixture goes, so no test sees an archive that another has left.
    juce::TemporaryFile file;
};

TEST_F(Assets, KeepAnEntryUntilItIsReleased)
{
    auto archive = open(ArchiveWriter().addText("a", "first").addText("b", "second").toBlock());

    int size = 0;
    const auto* const bytes = static_cast<const char*>(archive.getResource("b", size));
    // The size is passed along because nothing here promises a terminating zero after an entry's
    // bytes.
    EXPECT_EQ(std::string(bytes, static_cast<size_t>(size)), "second");

    // Releasing one name must not disturb another: the pointer got for "b" has to stay the same,
    // not just its content.
    archive.releaseResource("a");
    EXPECT_EQ(archive.getResource("b", size), bytes);

    // After its own release an entry can be asked for again. Only the content is compared this
    // time, since the new copy may lie at another address.
    archive.releaseResource("b");
    EXPECT_EQ(std::string(static_cast<const char*>(archive.getResource("b", size)), 6), "second");

    // Names are matched by case. A miss gives null, sets the size back to 0 from the 6 it held,
    // and is noted in the list of missing names.
    EXPECT_EQ(archive.getResource("B", size), nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(archive.getMissingNames(), juce::StringArray("B"));
}

TEST_F(Assets, DecodeEachPictureAndFontOnce)
{
    auto archive = open(ArchiveWriter()
                            .add("a.png", pngOf(plainPicture(6, 4, red)))
                            .add("regular.ttf", fontBytes("Overpass-Regular.ttf"))
                            .add("bold.ttf", fontBytes("Overpass-Bold.ttf"))
                            .toBlock());

    const auto picture = loadImage(archive, "a.png");
    EXPECT_EQ(extentOf(red, picture), Area(6, 4));
    // Comparing two juce::Image objects compares the pixel data they share, not the pixels.
    // Equality here means that the second call handed out the first picture again, where a fresh
    // decode would fail.
    EXPECT_TRUE(loadImage(archive, "a.png") == picture);

    const auto regular = loadTypeface(archive, "regular.ttf"), bold = loadTypeface(archive, "bold.ttf");
    EXPECT_TRUE(regular.getTypefaceName().startsWith("Overpass"));
    // Even at another height the font must hold the very same typeface object, so the data was not
    // loaded a second time.
    EXPECT_EQ(loadTypeface(archive, "regular.ttf").withHeight(30.0f).getTypefacePtr(),
              regular.getTypefacePtr());
    // The bold face runs wider. This shows that the two entries are kept apart although they
    // belong to one family.
    EXPECT_GT(bold.getStringWidthFloat("Resonance"), regular.getStringWidthFloat("Resonance"));
}

TEST(Fonts, DrawWhatTheirDataLacksInTheSystemsFaceAndAllElseAsTheDataAlone)
{
    const auto text = [](const char* utf8) { return juce::String(juce::CharPointer_UTF8(utf8)); };
    const auto latin = text("Vintage Clean \xc3\xa9t\xc3\xa9 \xe2\x80\xa6");
    const auto greek = text("\xce\x92\xce\xb1\xce\xb8\xcf\x8d \xce\xa0\xce\xb9\xce\xac\xce\xbd\xce\xbf");
    juce::String privateUse; // of the same lengths, in characters that no font has
    // Each character that is not a space becomes 0xe000 plus its position, so the first is U+E000
    // and the second U+E001. Spaces stay, which keeps the words in the same places.
    for (const auto character : greek)
        privateUse += juce::String::charToString(character == ' ' ? ' ' : 0xe000 + privateUse.length());

    // Not by Graphics::drawText, which keeps what it laid out by the font's name: the font alone has the
    // same.
    const auto picture = [](const juce::Font& font, const juce::String& line)
    {
        juce::Image image(juce::Image::ARGB, 700, 40, true);
        juce::Graphics g(image);
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText(font.withHeight(19.0f), line, 10.0f, 28.0f);
        glyphs.draw(g);
        return image;
    };

    // Unbounded draws only the captions, which are ours; it has a few Greek capitals.
    for (const juce::String file : {"Overpass-Regular.ttf", "Overpass-Bold.ttf", "Unbounded-SemiBold.ttf"})
    {
        const auto bytes = fontBytes(file);
        // The same data without any fallback is the yardstick for what the font must look like on
        // its own.
        const auto alone =
            juce::Font(juce::Typeface::createSystemTypefaceFor(bytes.getData(), bytes.getSize()));
        const auto font = fontWithFallback(bytes.getData(), bytes.getSize());
        // Text that the data covers has to match to the pixel and in width, so adding the fallback
        // may not shift or restyle it.
        EXPECT_TRUE(haveSamePixels(picture(font, latin), picture(alone, latin))) << file;
        EXPECT_EQ(font.withHeight(19.0f).getStringWidthFloat(latin),
                  alone.withHeight(19.0f).getStringWidthFloat(latin));
        if (file.startsWith("Unbounded"))
            continue;

        // First proves the premise: alone, the font draws the Greek text exactly like characters
        // it cannot have. Without this, the next two checks would say nothing about the fallback.
        EXPECT_TRUE(haveSamePixels(picture(alone, greek), picture(alone, privateUse)))
            << "all boxes in " << file;
        // With the fallback the two must differ, as the Greek letters now get real shapes while
        // the private characters still have none.
        EXPECT_FALSE(haveSamePixels(picture(font, greek), picture(font, privateUse))) << file;
        // The same on a line that starts in the font's own letters, so the change of face has to
        // work in the middle of a line too.
        EXPECT_FALSE(haveSamePixels(picture(font, latin + greek), picture(font, latin + privateUse))) << file;
    }
}

TEST_F(Assets, KeepAPicturesColoursAndTransparency)
{
    for (const auto format : {juce::Image::RGB, juce::Image::ARGB})
    {
        juce::Image picture(format, 5, 3, true);
        // The pixel sits in the last column and row, where a mistake in row length or order would
        // move it. RGB has no alpha, so the translucent colour is used for ARGB alone.
        picture.setPixelAt(4, 2, juce::Colour(format == juce::Image::RGB ? 0xffc08040 : 0x80c08040));

        auto archive = open(ArchiveWriter().add("a.png", pngOf(picture)).toBlock());
        // The expected colour is read back from the picture, not repeated from above, because ARGB
        // pixels are stored multiplied by their alpha and may come back slightly rounded.
        EXPECT_EQ(extentOf(picture.getPixelAt(4, 2), loadImage(archive, "a.png")), Area(4, 2, 1, 1));
    }
}

TEST_F(Assets, GiveNothingFromADamagedArchive)
{
    const auto whole = ArchiveWriter().add("a.png", pngOf(plainPicture(6, 4, red))).toBlock();
    auto otherMagic = whole, hugeCount = whole;
    otherMagic[0] = 'x';
    hugeCount[7] = 0x7f;

    // Each case is one change to a good archive: a single altered byte, or an end cut off early,
    // in the middle or by just the last byte.
    for (const auto& bytes :
         {otherMagic, hugeCount, cutTo(7, whole), cutTo(100, whole), cutTo(whole.getSize() - 1, whole)})
    {
        auto archive = open(bytes);
        EXPECT_TRUE(loadImage(archive, "a.png").isNull());
    }

    // An empty path and a path where no file exists must both leave an archive that can still be
    // asked for things.
    juce::Array<juce::File> paths{juce::File(), file.getFile().getNonexistentSibling()};
#if !JUCE_WINDOWS
    paths.add(juce::File("/dev/zero")); // whose bytes never end
#endif
    for (const auto& path : paths)
    {
        AssetArchive archive(path);
        EXPECT_FALSE(archive.isValid());
        // The caller gets a usable default font and no error, so code that draws text need not
        // check the archive first.
        EXPECT_TRUE(loadTypeface(archive, "a.ttf") == juce::Font());
    }
}

// Here the archive itself is sound and the entries are bad, so the decoders have to refuse them.
// Each entry is tried both as a picture and as a font, which also covers data of the wrong kind.
TEST_F(Assets, GiveNothingFromADamagedEntry)
{
    const auto png = pngOf(plainPicture(6, 4, red));
    // A PNG begins with 8 bytes of signature and a header chunk of 25, so 30 bytes stop inside the
    // header. Taking 20 off the end removes the closing chunk of 12 bytes and 8 bytes before it.
    auto archive = open(ArchiveWriter()
                            .addText("empty", "")
                            .addText("text", "neither picture nor font")
                            .add("cut head", cutTo(30, png))
                            .add("cut pixels", cutTo(png.getSize() - 20, png))
                            .add("cut font", cutTo(200, fontBytes("Overpass-Regular.ttf")))
                            .toBlock());

    for (const auto* name : {"empty", "text", "cut head", "cut pixels", "cut font"})
    {
        EXPECT_TRUE(loadImage(archive, name).isNull()) << name;
        EXPECT_TRUE(loadTypeface(archive, name) == juce::Font()) << name;
    }
}

// JUCE can read JPEG and GIF by itself, so their refusal is a rule of loadImage. The first entry
// shows that an ordinary PNG from the same archive still loads.
TEST_F(Assets, DecodeOnlyPngPictures)
{
    auto archive = open(ArchiveWriter()
                            .add("a.png", fixture("pictures/rgba.png"))
                            .add("b.jpg", fixture("pictures/baseline.jpg"))
                            .add("c.gif", fixture("pictures/plain.gif"))
                            .add("d.png", fixture("hostile-pictures/png-16384x16384-1MB.png"))
                            .toBlock());

    EXPECT_EQ(loadImage(archive, "a.png").getBounds(), Area(13, 7));
    for (const auto* name : {"b.jpg", "c.gif", "d.png"})
        EXPECT_TRUE(loadImage(archive, name).isNull()) << name;
}

TEST_F(Assets, AskForANameThatIsNoText)
{
    // 0xf0 opens a UTF-8 character of four bytes, but the terminator follows at once. A decoder
    // that trusted the first byte would read past the two bytes allocated.
    const std::vector<char> name = {'\xf0', '\0'}; // on the heap, so that reading past it is caught
    auto whole = ArchiveWriter().add("?", pngOf(plainPicture(6, 4, red))).toBlock();
    // Puts the raw byte where the archive holds the "?". Both names are one byte long, so nothing
    // else in the block has to change.
    whole[32] = name[0];

    auto archive = open(whole);
    int size = 0;
    // Names are therefore compared as bytes, and one that is not valid text can still be found.
    EXPECT_NE(archive.getResource(name.data(), size), nullptr);

    auto cut = open(cutTo(whole.getSize() - 1, whole));
    EXPECT_EQ(cut.getResource(name.data(), size), nullptr);
    // Unlike the plain miss of "B" above, this failed lookup must not be added to the list of
    // missing names.
    EXPECT_TRUE(cut.getMissingNames().isEmpty());
}

TEST_F(Assets, GiveTheDefaultFontForOneThatOnlyAddsUp)
{
    // Writes to the file directly and not through open(), because only the first 108 bytes of the
    // fixture are wanted.
    file.getFile().replaceWithData(fixture("hostile-assets/font-checksum-only.Assets.mva").getData(), 108);
    AssetArchive archive(file.getFile());
    EXPECT_TRUE(loadTypeface(archive, "Overpass-Regular.ttf") == juce::Font());
}

// A component that is also a background element and adds itself to its parent. The parent does not
// own it, so tests declare parents first and the children are destroyed before them.
struct Element : juce::Component, MVBackgroundElement
{
    Element(juce::Component& parent, Area bounds, const juce::Image& picture = {})
    {
        setBounds(bounds);
        setBackgroundImage(picture);
        parent.addAndMakeVisible(*this);
    }
};

// The fixture is its own delegate. It paints just the right half blue, so the left half shows the
// plain fill colour and both can be measured.
class Background : public testing::Test, public MVBackground::Delegate
{
protected:
    Background() { background.delegate = this; }

    void drawBackground(juce::Graphics& g, float width, float height) override
    {
        g.setColour(blue);
        g.fillRect(width / 2.0f, 0.0f, width / 2.0f, height);
    }

    juce::Image compose()
    {
        background.compose(owner, 100.0f, 50.0f);
        return background.result();
    }

    juce::Component owner;
    MVBackground background;
};

TEST_F(Background, LaysElementsOverItsOwnersArtAtTwiceTheSize)
{
    Element panel(owner, {40, 10, 50, 40});
    Element knob(panel, {5, 10, 20, 10}, plainPicture(30, 10, red));
    // At twice the size the knob covers 40 by 20 from (90, 40). The picture keeps its own 30 by 10
    // pixels and is centred at (95, 45), then moved by the offset in canvas pixels, which gives
    // (96, 47).
    knob.imageOffset = {1.0f, 2.0f};

    const auto canvas = compose();
    EXPECT_EQ(canvas.getBounds(), Area(200, 100));
    EXPECT_EQ(extentOf(background.fillColour, canvas), Area(100, 100));
    EXPECT_EQ(extentOf(blue, canvas), Area(100, 0, 100, 100));
    EXPECT_EQ(extentOf(red, canvas), Area(96, 47, 30, 10));

    // An empty size must clear the earlier result, not leave the old picture standing.
    background.compose(owner, 0.0f, 0.0f);
    EXPECT_TRUE(background.result().isNull());
}

TEST_F(Background, LeavesOutWhatIsHiddenOrInALayerOfItsOwn)
{
    struct Layer : Element, MVBackgroundLayer
    {
        using Element::Element;
    };

    const Area place(10, 10, 10, 10);
    // inHidden is itself visible; it has to vanish because its parent is hidden.
    Element hidden(owner, place, plainPicture(8, 8, red)), inHidden(hidden, place, plainPicture(8, 8, red));
    hidden.setVisible(false);
    Layer layer(owner, place, plainPicture(8, 8, lime));
    Element inLayer(layer, place, plainPicture(8, 8, red));

    EXPECT_TRUE(extentOf(red, compose()).isEmpty());
    // A layer's own picture still belongs to the canvas around it. Only what lies inside the layer
    // is left out.
    EXPECT_FALSE(extentOf(lime, compose()).isEmpty());
}

TEST_F(Background, WritesLabelsAroundTheirElement)
{
    const auto bytes = fontBytes("Overpass-Bold.ttf");
    const juce::Font font(juce::Typeface::createSystemTypefaceFor(bytes.getData(), bytes.getSize()));
    Element element(owner, {35, 20, 30, 10});
    element.setBackground({}, "HH", TextStyle(red, 25.0f, font).withOffset({1.0f, 2.0f}));

    // Measured with the font kept in the style, since that one has the label's height of 25.
    const float width = element.labelStyle.font.getStringWidthFloat("HH");
    const float centred = 100.0f - width / 2.0f;
    // Doubled, the element covers 60 by 20 from (70, 40), so its middle is x = 100. The label is
    // 30 high: above starts at 40 - 30 = 10, below at 40 + 20 = 60, and centred at 50 - 15 = 35.
    // Corner placements line up with the element's sides and do not stand outside them.
    const std::pair<Placement, juce::Point<float>> corners[] = {
        {Placement::above, {centred, 10.0f}},   {Placement::right, {130.0f, 35.0f}},
        {Placement::below, {centred, 60.0f}},   {Placement::left, {70.0f - width, 35.0f}},
        {Placement::aboveLeft, {70.0f, 10.0f}}, {Placement::aboveRight, {130.0f - width, 10.0f}},
        {Placement::belowLeft, {70.0f, 60.0f}}, {Placement::belowRight, {130.0f - width, 60.0f}},
        {Placement::centred, {centred, 35.0f}},
    };

    for (const auto& [placement, corner] : corners)
    {
        SCOPED_TRACE(static_cast<int>(placement));
        element.labelStyle.placement = placement;
        // Takes the size first and then the position, both already in doubled pixels.
        const auto box = element.getLabelArea({60.0f, 20.0f}, {70.0f, 40.0f});
        EXPECT_LT(box.getPosition().getDistanceFrom(corner.translated(1.0f, 2.0f)), 0.001f);

        const auto ink = extentOf(red, compose()).toFloat();
        // The area must agree with what is really painted: the ink has to lie inside the box and
        // be wide enough that no letter was cut off.
        EXPECT_GT(ink.getWidth(), 0.7f * width);
        EXPECT_TRUE(box.contains(ink));
    }
}

} // namespace
} // namespace velvane
