#pragma once

// Text from other people's files. A juce::String takes its bytes on trust and reads past the end of a
// sequence that is cut short, so the bytes are checked before it sees them.

#include "voice/Bytes.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace velvane
{

/** None unless the bytes are well-formed UTF-8: no overlong form, no surrogate, nothing above U+10FFFF, and
    no zero, at which a juce::String would end. */
std::optional<juce::String> textFromUtf8(ByteView bytes);

} // namespace velvane
