/*
 * Turns the bytes of a picture file into a juce::Image: with VELVANE_SYSTEM_LIBPNG defined, data
 * that JUCE recognises as PNG goes through libpng's simplified API, and everything else through
 * JUCE's own loaders.
 */
#include "voice/DecodeImage.h"

#ifdef VELVANE_SYSTEM_LIBPNG
#include <png.h>
#endif

namespace velvane
{

#ifdef VELVANE_SYSTEM_LIBPNG
namespace
{

constexpr png_uint_32 maxSidePixels = 16384;

/** JUCE's error handling suits only its own copy of libpng: on the system's, any damage crashes it. */
juce::Image decodePng(ByteView file)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&png, png_image_free);

    // The header already gives the size, so a side above 16384 is refused before any pixel memory
    // is allocated.
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()) ||
        std::max(png.width, png.height) > maxSidePixels)
        return {};

    const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = hasAlpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    // Without this, libpng would take a 16-bit file that carries no gamma information as linear
    // light.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;

    juce::Image image(hasAlpha ? juce::Image::ARGB : juce::Image::RGB, static_cast<int>(png.width),
                      static_cast<int>(png.height), true);
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readWrite);
    if (!png_image_finish_read(&png, nullptr, pixels.data, pixels.lineStride, nullptr))
        return {};

    // libpng delivers straight alpha, but PixelARGB holds premultiplied colour: white at alpha 128
    // must be stored as about half white.
    for (int y = 0; hasAlpha && y < pixels.height; ++y)
        for (auto& pixel : std::span(reinterpret_cast<juce::PixelARGB*>(pixels.getLinePointer(y)), png.width))
            pixel.premultiply();
    return image;
}

} // namespace
#endif

juce::Image decodeImage(ByteView file)
{
#ifdef VELVANE_SYSTEM_LIBPNG
    if (juce::MemoryInputStream stream(file.data(), file.size(), false);
        juce::PNGImageFormat().canUnderstand(stream))
        return decodePng(file);
#endif
    return juce::ImageFileFormat::loadFrom(file.data(), file.size());
}

} // namespace velvane
