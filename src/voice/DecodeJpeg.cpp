#include "voice/DecodeImage.h"

#include <turbojpeg.h>

#include <memory>

namespace velvane
{

juce::Image decodeJpeg(ByteView file)
{
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    const auto* const bytes = reinterpret_cast<const unsigned char*>(file.data());
    const auto size = static_cast<unsigned long>(file.size());

    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
    if (decoder == nullptr ||
        tjDecompressHeader3(decoder.get(), bytes, size, &width, &height, &subsampling, &colourSpace) != 0 ||
        width <= 0 || height <= 0 || width > maxPictureSide || height > maxPictureSide)
        return {};

    juce::Image image(juce::Image::RGB, width, height, false);
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::writeOnly);
    const int pixelFormat = pixels.pixelStride == 3 ? TJPF_BGR : TJPF_BGRX;

    // A warning leaves a whole picture behind, as a file that ends a little early does. A progressive file
    // of thousands of scans could keep the decoder busy for minutes.
    if (tjDecompress2(decoder.get(), bytes, size, pixels.data, width, pixels.lineStride, height, pixelFormat,
                      TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(decoder.get()) != TJERR_WARNING)
        return {};
    return image;
}

} // namespace velvane
