/*
 * Decodes the first frame of a GIF with giflib, which pulls its bytes from memory through
 * readFrom(). The records are walked up to the first image, its size and colours are checked, and
 * each row is then decoded and put where rowOrder() says. A failure at any step gives a null
 * image, never a partly filled one.
 */
#include "files/DecodeImage.h"

#include <gif_lib.h>

#include <array>
#include <memory>
#include <vector>

namespace velvane
{
namespace
{

// UserData points at the view of unread bytes, which each call shortens. At the end it returns
// fewer bytes than asked, down to 0, which giflib takes as a failed read.
int readFrom(GifFileType* gif, GifByteType* data, int size)
{
    auto& rest = *static_cast<ByteView*>(gif->UserData);
    const auto count = std::min(static_cast<size_t>(std::max(size, 0)), rest.size());
    std::ranges::copy(rest.first(count), reinterpret_cast<std::byte*>(data));
    rest = rest.subspan(count);
    return static_cast<int>(count);
}

// Gives DGifCloseFile() the single parameter that a unique_ptr's deleter must have.
void close(GifFileType* gif)
{
    DGifCloseFile(gif, nullptr);
}

/** Up to the first frame's pixels, taking the transparent colour from the extensions before it. */
bool findFirstFrame(GifFileType* gif, int& transparentIndex)
{
    for (GifRecordType record{}; DGifGetRecordType(gif, &record) == GIF_OK;)
    {
        if (record == IMAGE_DESC_RECORD_TYPE)
            return DGifGetImageDesc(gif) == GIF_OK;
        // What is left is the end of the file or an unknown record, so there is no frame to show.
        if (record != EXTENSION_RECORD_TYPE)
            return false;

        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) != GIF_OK)
            return false;
        // A block starts with its length, so the data begins at block + 1. A later control block
        // replaces the index from an earlier one.
        if (GraphicsControlBlock control{}; code == GRAPHICS_EXT_FUNC_CODE && block != nullptr &&
                                            DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparentIndex = control.TransparentColor;
        // Every block of an extension has to be read, up to the null one, before the next record
        // can be.
        while (block != nullptr)
            if (DGifGetExtensionNext(gif, &block) != GIF_OK)
                return false;
    }
    return false;
}

/** An interlaced frame stores every eighth row from 0, then from 4, every fourth from 2, every other
    from 1. */
std::vector<int> rowOrder(int height, bool interlaced)
{
    struct Pass
    {
        int first, step;
    };
    static constexpr Pass interlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}}, plainPass[] = {{0, 1}};

    // An interlaced height of 10 gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9: each row exactly once.
    std::vector<int> rows;
    for (const Pass& pass :
         interlaced ? std::span<const Pass>(interlacedPasses) : std::span<const Pass>(plainPass))
        for (int y = pass.first; y < height; y += pass.step)
            rows.push_back(y);
    return rows;
}

} // namespace

juce::Image decodeGif(ByteView file)
{
    // Declared before gif, which keeps a pointer to it, and so destroyed after it.
    ByteView rest = file;
    const std::unique_ptr<GifFileType, decltype(&close)> gif(DGifOpen(&rest, readFrom, nullptr), close);
    int transparentIndex = NO_TRANSPARENT_COLOR;
    if (gif == nullptr || !findFirstFrame(gif.get(), transparentIndex))
        return {};

    const GifImageDesc& frame = gif->Image;
    // A frame's own colours go before those shared by the whole file.
    const ColorMapObject* const colours = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    if (colours == nullptr || frame.Width <= 0 || frame.Height <= 0 || frame.Width > maxPictureSide ||
        frame.Height > maxPictureSide)
        return {};

    // All 256 values of a pixel byte have an entry. The transparent index and those past the
    // colour table stay zero, which is fully transparent in an ARGB image and black in an RGB one.
    std::array<juce::PixelARGB, 256> palette{};
    for (int i = 0; i < std::min(colours->ColorCount, 256); ++i)
        if (i != transparentIndex)
        {
            const GifColorType& colour = colours->Colors[i];
            palette[static_cast<size_t>(i)].setARGB(0xff, colour.Red, colour.Green, colour.Blue);
        }

    const bool hasAlpha = transparentIndex != NO_TRANSPARENT_COLOR;
    // The pixels start uncleared, as the loops below write every one or return a null image.
    juce::Image image(hasAlpha ? juce::Image::ARGB : juce::Image::RGB, frame.Width, frame.Height, false);
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::writeOnly);

    std::vector<GifPixelType> line(static_cast<size_t>(frame.Width));
    for (const int y : rowOrder(frame.Height, frame.Interlace))
    {
        if (DGifGetLine(gif.get(), line.data(), frame.Width) != GIF_OK)
            return {};
        for (int x = 0; x < frame.Width; ++x)
            pixels.setPixelColour(x, y, juce::Colour(palette[line[static_cast<size_t>(x)]]));
    }
    return image;
}

} // namespace velvane
