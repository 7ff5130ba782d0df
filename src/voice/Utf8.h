#pragma once

// Text from files, which JUCE's strings take only once it is known to be well-formed UTF-8: they read a
// damaged sequence past its end.

#include "voice/Bytes.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace velvane
{

/** None unless every byte belongs to a well-formed sequence: no stray continuation, no cut, no overlong
    form, no surrogate, nothing above U+10FFFF, and no zero. */
std::optional<juce::String> textFromUtf8(ByteView bytes);

} // namespace velvane
