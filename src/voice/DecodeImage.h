#pragma once

// Decodes a picture that came out of an archive, and may therefore be damaged.

#include "voice/Bytes.h"

#include <juce_graphics/juce_graphics.h>

namespace velvane
{

/** Null if the bytes are no whole picture. */
juce::Image decodeImage(ByteView file);

} // namespace velvane
