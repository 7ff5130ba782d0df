#include "voice/Utf8.h"

namespace velvane
{
namespace
{

/** The well-formed sequences: a first byte in [first, last] takes `following` bytes of 80..bf, of which
    the first is narrowed to [secondLow, secondHigh]. */
struct Sequence
{
    uint8_t first, last;
    int following;
    uint8_t secondLow = 0x80, secondHigh = 0xbf;
};

constexpr Sequence sequences[] = {
    {0x01, 0x7f, 0},       {0xc2, 0xdf, 1},
    {0xe0, 0xe0, 2, 0xa0},                              // no overlong form
    {0xe1, 0xec, 2},       {0xed, 0xed, 2, 0x80, 0x9f}, // no surrogate
    {0xee, 0xef, 2},       {0xf0, 0xf0, 3, 0x90},       // no overlong form
    {0xf1, 0xf3, 3},       {0xf4, 0xf4, 3, 0x80, 0x8f}, // nothing above U+10FFFF
};

uint8_t byteAt(ByteView bytes, size_t index)
{
    return std::to_integer<uint8_t>(bytes[index]);
}

/** How many bytes the sequence at the start takes; 0 when it is not well-formed. */
size_t lengthOfFirstSequence(ByteView bytes)
{
    const uint8_t lead = byteAt(bytes, 0);
    const auto* sequence = std::ranges::find_if(sequences, [lead](const Sequence& s)
                                                { return lead >= s.first && lead <= s.last; });
    if (sequence == std::end(sequences) || bytes.size() <= static_cast<size_t>(sequence->following))
        return 0;

    for (int i = 1; i <= sequence->following; ++i)
    {
        const uint8_t low = i == 1 ? sequence->secondLow : 0x80, high = i == 1 ? sequence->secondHigh : 0xbf;
        if (const uint8_t next = byteAt(bytes, static_cast<size_t>(i)); next < low || next > high)
            return 0;
    }
    return static_cast<size_t>(sequence->following) + 1;
}

} // namespace

std::optional<juce::String> textFromUtf8(ByteView bytes)
{
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;

    for (auto rest = bytes; !rest.empty();)
    {
        const size_t length = lengthOfFirstSequence(rest);
        if (length == 0)
            return std::nullopt;
        rest = rest.subspan(length);
    }
    return juce::String::fromUTF8(reinterpret_cast<const char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
}

} // namespace velvane
