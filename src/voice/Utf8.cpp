#include "voice/Utf8.h"

#include <limits>

namespace velvane
{
namespace
{

/** Of the sequence that starts at the front, or 0 when none does. */
size_t sequenceLength(ByteView bytes)
{
    const auto byteAt = [&](size_t i) { return std::to_integer<unsigned>(bytes[i]); };
    const unsigned lead = byteAt(0);
    if (lead < 0x80)
        return lead != 0 ? 1 : 0; // a juce::String would end there

    // The second byte has a narrower range after some leads, which rules out overlong forms, surrogates
    // and code points beyond U+10FFFF.
    const size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                          : lead >= 0xe0 && lead <= 0xef ? 3
                          : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                         : 0;
    if (length == 0 || bytes.size() < length)
        return 0;

    const unsigned low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    if (byteAt(1) < low || byteAt(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if ((byteAt(i) & 0xc0) != 0x80)
            return 0;
    return length;
}

} // namespace

std::optional<juce::String> textFromUtf8(ByteView bytes)
{
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    for (ByteView rest = bytes; !rest.empty();)
    {
        const size_t length = sequenceLength(rest);
        if (length == 0)
            return std::nullopt;
        rest = rest.subspan(length);
    }
    return juce::String::fromUTF8(reinterpret_cast<const char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
}

} // namespace velvane
