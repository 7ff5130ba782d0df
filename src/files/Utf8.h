#pragma once

// Text from files, which JUCE's strings take only once it is known to be well-formed UTF-8: they read a
// damaged sequence past its end. Numbers in such text, which JUCE reads with an exponent that overflows.

#include "files/Bytes.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace velvane
{

/** None unless every byte belongs to a well-formed sequence: no stray continuation, no cut, no overlong
    form, no surrogate, nothing above U+10FFFF, and no zero. */
std::optional<juce::String> textFromUtf8(ByteView bytes);

/** The number at the start of the text, as juce::String::getDoubleValue() reads it: after white space and a
    sign, the longest decimal number, "inf" or "nan" there is, and 0 when there is none. One beyond what a
    double holds is infinite or 0, however long its exponent. */
double numberInText(const juce::String& text);

} // namespace velvane
