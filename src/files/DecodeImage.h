#pragma once

// Decodes pictures that came out of a file, and may therefore be damaged or made to do harm. Each decoder
// reads the size from the header and refuses a picture larger than the window could use before it
// allocates; anything it cannot decode whole is a null image. Linux and Windows decode with the same code
// over the same libraries.

#include "files/Bytes.h"

#include <juce_graphics/juce_graphics.h>

namespace velvane
{

/** The window draws its art at twice its 1024 x 576; four times that leaves room for any zoom and screen. */
inline constexpr int maxPictureSide = 8192;

/** A piano pack's picture: PNG, JPEG or GIF. */
juce::Image decodeImage(ByteView file);

/** The window's own art, which is PNG alone. */
juce::Image decodePng(ByteView file);

juce::Image decodeJpeg(ByteView file);

/** The first frame of an animation. */
juce::Image decodeGif(ByteView file);

} // namespace velvane
