/*
 * Checks the picture decoder on good, oversized, cut and hostile files, and then the way a damaged
 * picture affects the pack it is in. Good PNG and JPEG files are held against another decoder
 * pixel by pixel, and GIF files against each other. A refused picture is a null image, whose
 * bounds are empty, so refusals and sizes can be compared in the same way. The last test wraps
 * each hostile file in an archive and loads it through the library.
 */
#include "files/DecodeImage.h"
#include "support/BuildFiles.h"
#include "support/DataFolder.h"
#include "support/Fixtures.h"
#include "support/Pictures.h"
#include "voice/PianoLibrary.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

namespace velvane
{
namespace
{

using namespace test;

/** libpng's own simplified reader, which is what read pack pictures before. */
juce::Image simplyDecodedPng(const juce::MemoryBlock& file)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.getData(), file.getSize()))
        return {};

    // Alpha is kept just where the file has it. libpng then never has to remove it, and the
    // background passed further down can be null.
    const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = hasAlpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    // Has 16-bit samples without gamma information read as sRGB. libpng would otherwise take them
    // as linear, and they would come out with other values.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    juce::Image image(hasAlpha ? juce::Image::ARGB : juce::Image::RGB, static_cast<int>(png.width),
                      static_cast<int>(png.height), true);
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readWrite);
    // Writes straight into the image's own memory. The stride has to be passed because JUCE may
    // pad its rows.
    png_image_finish_read(&png, nullptr, pixels.data, pixels.lineStride, nullptr);
    png_image_free(&png);
    // libpng gives colours that are not multiplied by alpha, while JUCE's ARGB images hold them
    // premultiplied. Without this step, partly transparent pixels would differ from the decoder's.
    for (int y = 0; hasAlpha && y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            reinterpret_cast<juce::PixelARGB*>(pixels.getPixelPointer(x, y))->premultiply();
    return image;
}

/** The first pixel that differs, or none. */
std::string firstDifference(const juce::Image& a, const juce::Image& b)
{
    // Comes first because the loops take their range from `a` alone, so `b` must have the same
    // size.
    if (a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
        return "another size or format";
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                return juce::String::formatted("(%d, %d): ", x, y).toStdString() +
                       a.getPixelAt(x, y).toString().toStdString() + " against " +
                       b.getPixelAt(x, y).toString().toStdString();
    return "";
}

// The result points into the block, which must outlive it. A temporary fixture lasts until the end
// of the statement, long enough for a decode within it.
ByteView bytes(const juce::MemoryBlock& file)
{
    return bytesOf(file);
}

/** Every pixel red. */
juce::MemoryBlock gifOf(int width, int height)
{
    juce::MemoryOutputStream file;
    // giflib hands over its output here and expects the number of bytes written. Any other number,
    // such as the 0 given on failure, counts as an error.
    const auto write = [](GifFileType* gif, const GifByteType* data, int size)
    {
        return static_cast<juce::MemoryOutputStream*>(gif->UserData)->write(data, static_cast<size_t>(size))
                   ? size
                   : 0;
    };
    GifFileType* const gif = EGifOpen(&file, write, nullptr);

    GifColorType colours[] = {{0, 0, 0}, {255, 0, 0}};
    // giflib copies the colours into a map of its own, which has to be freed with its own
    // function, hence the deleter.
    const std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> palette(GifMakeMapObject(2, colours),
                                                                               GifFreeMapObject);
    // One row of colour index 1, the red entry, serves for each line of the picture.
    const std::vector<GifPixelType> red(static_cast<size_t>(width), 1);
    // giflib wants this order: the screen, then the image, then as many lines as the image is
    // high.
    EGifPutScreenDesc(gif, width, height, 1, 0, palette.get());
    EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
    for (int y = 0; y < height; ++y)
        EGifPutLine(gif, const_cast<GifPixelType*>(red.data()), width);
    // Closing writes the byte that ends a GIF and frees `gif`, so the block may be taken only
    // after it.
    EGifCloseFile(gif, nullptr);
    return file.getMemoryBlock();
}

juce::Array<juce::File> hostilePictures()
{
    return fixtureFile("hostile-pictures").findChildFiles(juce::File::findFiles, false, "*.gif;*.jpg;*.png");
}

/** Only JUCE's own reader tripped over one of them: it is a whole picture. */
juce::Rectangle<int> sizeOfHostile(const juce::File& file)
{
    // The empty rectangle is what a null image has as its bounds, so callers can compare without
    // asking first whether a file should decode.
    return file.getFileName() == "juce-gif-getCode-index-minus-2.gif" ? juce::Rectangle<int>(5, 5)
                                                                      : juce::Rectangle<int>();
}

TEST(Pictures, DecodeGoodFilesToThePixelsTheyHadBefore)
{
    for (const auto* name : {"rgb.png", "rgba.png", "rgba16.png", "grey.png", "grey-alpha.png",
                             "palette-transparent.png", "interlaced.png"})
    {
        const auto file = fixture(juce::String("pictures/") + name);
        const auto picture = decodeImage(bytes(file));
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(firstDifference(picture, simplyDecodedPng(file)), "") << name;
        // The PNG decoder called directly must agree with the one that picks by content. Further
        // down it must give nothing for a JPEG.
        EXPECT_EQ(firstDifference(decodePng(bytes(file)), picture), "") << name;
    }

    // JUCE's JPEG loader may not see a stranger's file, but on a good one it is right.
    for (const auto* name : {"baseline.jpg", "progressive.jpg", "grey.jpg"})
    {
        const auto file = fixture(juce::String("pictures/") + name);
        const auto picture = decodeImage(bytes(file));
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(firstDifference(picture, juce::ImageFileFormat::loadFrom(file.getData(), file.getSize())),
                  "")
            << name;
        EXPECT_TRUE(decodePng(bytes(file)).isNull()) << name;
    }

    // JUCE's GIF loader reads out of bounds even on these, so the three are held against each other: the
    // same picture, once interlaced and once with its green transparent.
    const auto plain = decodeImage(bytes(fixture("pictures/plain.gif")));
    const auto transparent = decodeImage(bytes(fixture("pictures/transparent.gif")));
    ASSERT_EQ(plain.getBounds(), juce::Rectangle<int>(13, 7));
    EXPECT_EQ(firstDifference(decodeImage(bytes(fixture("pictures/interlaced.gif"))), plain), "");
    // The pixel at (4, 3) is fully transparent here, while the last check finds it green in the
    // plain picture. The one at (0, 0) must be the same in both, so the transparency has not
    // spread to other colours.
    EXPECT_EQ(transparent.getPixelAt(4, 3), juce::Colour());
    EXPECT_EQ(transparent.getPixelAt(0, 0), plain.getPixelAt(0, 0));
    EXPECT_EQ(plain.getPixelAt(4, 3).getGreen(), 0xc0);
}

TEST(Pictures, RefuseOneThatIsLargerThanTheWindowCouldUse)
{
    juce::PNGImageFormat png;
    juce::JPEGImageFormat jpeg;
    const auto encode = [](juce::ImageFileFormat& format, int width, int height)
    {
        juce::MemoryOutputStream file;
        format.writeImageToStream(plainPicture(width, height, juce::Colours::red), file);
        return file.getMemoryBlock();
    };

    // One side is at the limit and the other is 1, which tests width and height separately and
    // keeps the files small.
    for (const auto& [width, height] : {std::pair(maxPictureSide, 1), std::pair(1, maxPictureSide)})
    {
        // The comparison adds 1 to the long side and 0 to the side of 1, so the second picture
        // exceeds the limit by a single pixel in one direction.
        const auto wider = width + (width > 1), higher = height + (height > 1);
        const std::pair<juce::MemoryBlock, juce::MemoryBlock> files[] = {
            {encode(png, width, height), encode(png, wider, higher)},
            {encode(jpeg, width, height), encode(jpeg, wider, higher)},
            {gifOf(width, height), gifOf(wider, higher)},
        };
        for (const auto& [fits, tooLarge] : files)
        {
            // Names the case that fails by its size and by the second and third characters of the
            // file, which are "IF" for a GIF.
            SCOPED_TRACE(juce::String(width) + " x " + juce::String(height) + " " +
                         fits.toString().substring(1, 3));
            EXPECT_EQ(decodeImage(bytes(fits)).getBounds(), juce::Rectangle<int>(width, height));
            EXPECT_TRUE(decodeImage(bytes(tooLarge)).isNull());
        }
    }
}

TEST(Pictures, GiveNothingForAFileThatIsCutOrHostile)
{
    // A JPEG cut short after its head is still shown, filled out in grey as its decoder has always done.
    for (const auto* name :
         {"rgba.png", "interlaced.png", "baseline.jpg", "progressive.jpg", "plain.gif", "interlaced.gif"})
    {
        const auto whole = fixture(juce::String("pictures/") + name);
        const bool isJpeg = juce::String(name).endsWith(".jpg");
        // Three bytes end inside the signature of a PNG, which has eight, and of a GIF, which has
        // six. Half a file leaves the head whole but the pixels incomplete. A JPEG is cut at 100
        // bytes instead, because half of one would still give a picture.
        for (const size_t size : {size_t{3}, size_t{20}, isJpeg ? size_t{100} : whole.getSize() / 2})
            EXPECT_TRUE(decodeImage(bytes(whole).first(size)).isNull()) << name << " cut to " << size;
    }

    for (const auto& file : hostilePictures())
    {
        juce::MemoryBlock hostile;
        file.loadFileAsData(hostile);
        // A null image passes for the files expected to be refused, and the one whole picture
        // among them must come out at 5 by 5.
        EXPECT_EQ(decodeImage(bytes(hostile)).getBounds(), sizeOfHostile(file)) << file.getFileName();
    }
}

TEST(Pictures, LeaveOnlyTheDamagedPictureOfAPackMissing)
{
    const ScratchDataFolder data;
    data.write("Pianos/01_Parlour.pno", fixture("hostile-pictures/01_Parlour-with-24-byte-jpeg-title.pno"));
    // Each pack holds one good and one hostile picture and has the hostile file's name as its
    // title. The loop at the end uses that title to find out what size to expect.
    for (const auto& file : hostilePictures())
        data.write("Pianos/" + file.getFileName() + ".pno",
                   ArchiveWriter()
                       .addText("index.json", R"({"Global": {"title": ")" + file.getFileName() +
                                                  R"(", "imageLayer1": "good", "imageTitle": "hostile"}})")
                       .add("good", fixture("pictures/rgba.png"))
                       .add("hostile", fixture("hostile-pictures/" + file.getFileName()))
                       .toBlock());

    PianoLibrary library;
    library.scanFolder(data.file("Pianos").getFullPathName());
    // One entry for Parlour and one for each of nine hostile pictures. Another .gif, .jpg or .png
    // in that folder changes the number.
    ASSERT_EQ(library.getEntries().size(), 10u);

    const auto& parlour = library.getEntries().front();
    EXPECT_EQ(parlour.title, "Parlour");
    // Only the title picture is damaged in this pack. The other five must still load, so one
    // failure must not end the reading of the rest.
    EXPECT_TRUE(parlour.imageTitle.get().isNull());
    for (const auto& image : {parlour.imageLayer1, parlour.imageLayer2, parlour.imageLayer3,
                              parlour.imageMenu, parlour.imageMenuSelected})
        EXPECT_FALSE(image.get().isNull());

    // Skips the first entry, Parlour, which was checked above and has no hostile file of its name.
    for (const auto& entry : std::span(library.getEntries()).subspan(1))
    {
        EXPECT_EQ(entry.imageTitle.get().getBounds(),
                  sizeOfHostile(fixtureFile("hostile-pictures/" + entry.title)))
            << entry.title;
        // The good picture beside the hostile one is rgba.png, 13 by 7 pixels, and must arrive
        // whole whatever became of the other.
        EXPECT_EQ(entry.imageLayer1.get().getBounds(), juce::Rectangle<int>(13, 7)) << entry.title;
    }
}

} // namespace
} // namespace velvane
