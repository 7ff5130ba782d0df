#pragma once

// Fonts of our own that draw every character they are given. FreeType answers a character that a font lacks
// with the font's box, and Windows with nothing, and JUCE draws either as if the character had been found,
// so a preset named in Greek would show as a row of boxes. A font from here draws the characters that its
// data lacks in the system's sans-serif face, and every text that its data covers exactly as the data alone
// would.

#include <juce_graphics/juce_graphics.h>

namespace velvane
{

/** From the whole bytes of a TrueType or OpenType font, which must open. They are copied. */
juce::Font fontWithFallback(const void* data, size_t size);

} // namespace velvane
