#include "files/Utf8.h"

#include <charconv>
#include <limits>
#include <string_view>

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

/** Of a decimal number that no double holds, which is either too large or too close to 0: its power of ten
    tells which. */
double beyondDouble(std::string_view number)
{
    const auto exponentAt = std::min(number.find_first_of("eE"), number.size());
    const auto mantissa = number.substr(0, exponentAt);
    const auto firstDigit = mantissa.find_first_of("123456789");
    if (firstDigit == std::string_view::npos)
        return 0.0;

    const auto point = std::min(mantissa.find('.'), mantissa.size());
    auto power = firstDigit < point ? static_cast<int64_t>(point - firstDigit) - 1
                                    : -static_cast<int64_t>(firstDigit - point);

    // The length of the text bounds the mantissa's power, so a larger exponent need not be read exactly.
    constexpr int64_t largeExponent = int64_t{1} << 40;
    auto digits = number.substr(std::min(exponentAt + 1, number.size()));
    const bool negativeExponent = digits.starts_with('-');
    if (negativeExponent || digits.starts_with('+'))
        digits.remove_prefix(1);
    int64_t exponent = 0;
    for (const char digit : digits)
        exponent = std::min(exponent * 10 + (digit - '0'), largeExponent);

    power += negativeExponent ? -exponent : exponent;
    return power > 0 ? std::numeric_limits<double>::infinity() : 0.0;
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

double numberInText(const juce::String& text)
{
    const auto utf8 = text.trimStart().toStdString();
    std::string_view rest = utf8;
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+'))
        rest.remove_prefix(1);
    if (rest.starts_with('-')) // the number's own sign, to from_chars
        return 0.0;

    double value = 0.0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error == std::errc::result_out_of_range)
        value = beyondDouble({rest.data(), end});
    else if (error != std::errc())
        value = 0.0;
    return negative ? -value : value;
}

} // namespace velvane
