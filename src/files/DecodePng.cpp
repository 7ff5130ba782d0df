#include "files/DecodeImage.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace velvane
{
namespace
{

// libpng reports damage by a long jump back to the last setjmp. So each function below that calls it sets
// its own and owns nothing that would need destroying; what must outlive a jump lives in the caller.

struct PngReader
{
    PngReader()
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stop, ignoreWarning)),
          info(png != nullptr ? png_create_info_struct(png) : nullptr)
    {
    }

    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    static void stop(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void ignoreWarning(png_structp, png_const_charp) {}

    static void readFrom(png_structp png, png_bytep data, size_t size)
    {
        auto& rest = *static_cast<ByteView*>(png_get_io_ptr(png));
        if (size > rest.size())
            png_error(png, "the file ends early");
        std::ranges::copy(rest.first(size), reinterpret_cast<std::byte*>(data));
        rest = rest.subspan(size);
    }

    png_structp png;
    png_infop info;
    ByteView rest;
};

/** Reads the head and asks for 8-bit BGR or BGRA, as the reader of libpng's simplified interface does. */
bool readHead(PngReader& reader)
{
    png_structp png = reader.png;
    if (setjmp(png_jmpbuf(png)))
        return false;

    png_set_read_fn(png, &reader.rest, PngReader::readFrom);
    png_set_user_limits(png, maxPictureSide, maxPictureSide);
    png_set_benign_errors(png, 1);

    // Of the chunks beside the pixels, only those that change how they look are read.
    static constexpr png_byte kept[] = "bKGD\0cHRM\0gAMA\0iCCP\0sBIT\0sRGB";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kept, sizeof kept / 5);

    png_read_info(png, reader.info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, reader.info);
    return true;
}

bool readRows(PngReader& reader, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(reader.png)))
        return false;

    png_read_image(reader.png, rows);
    png_read_end(reader.png, nullptr);
    return true;
}

} // namespace

juce::Image decodePng(ByteView file)
{
    PngReader reader;
    reader.rest = file;
    if (reader.info == nullptr || !readHead(reader))
        return {};

    const auto width = static_cast<int>(png_get_image_width(reader.png, reader.info));
    const auto height = static_cast<int>(png_get_image_height(reader.png, reader.info));
    const bool hasAlpha = png_get_channels(reader.png, reader.info) == 4;
    const auto format = hasAlpha ? juce::Image::ARGB : juce::Image::RGB;

    juce::Image image(format, width, height, false);
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readWrite);
    if (pixels.pixelStride != (hasAlpha ? 4 : 3) ||
        png_get_rowbytes(reader.png, reader.info) != static_cast<size_t>(pixels.pixelStride * width))
        return {};

    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = pixels.getLinePointer(y);
    if (!readRows(reader, rows.data()))
        return {};

    for (int y = 0; hasAlpha && y < height; ++y)
        for (auto& pixel : std::span(reinterpret_cast<juce::PixelARGB*>(rows[static_cast<size_t>(y)]),
                                     static_cast<size_t>(width)))
            pixel.premultiply();
    return image;
}

} // namespace velvane
