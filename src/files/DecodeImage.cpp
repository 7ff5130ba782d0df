/*
 * Chooses the decoder by a file's first bytes, not by its name; bytes that match no signature give
 * a null image.
 */
#include "files/DecodeImage.h"

#include <algorithm>
#include <string_view>

namespace velvane
{
namespace
{

bool startsWith(ByteView file, std::string_view signature)
{
    // The size is tested first because first() must not ask for more than there is.
    return file.size() >= signature.size() &&
           std::ranges::equal(file.first(signature.size()), std::as_bytes(std::span(signature)));
}

} // namespace

juce::Image decodeImage(ByteView file)
{
    if (startsWith(file, "\x89PNG\r\n\x1a\n"))
        return decodePng(file);
    if (startsWith(file, "\xff\xd8\xff"))
        return decodeJpeg(file);
    if (startsWith(file, "GIF87a") || startsWith(file, "GIF89a"))
        return decodeGif(file);
    return {};
}

} // namespace velvane
