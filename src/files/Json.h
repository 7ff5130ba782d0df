#pragma once

// Reads the JSON in other people's packs and instruments. What is missing or damaged reads as void, and
// void reads as 0, false or empty.

#include "files/Bytes.h"
#include "files/Utf8.h"

#include <juce_core/juce_core.h>

namespace velvane
{

/** An object or an array, as JUCE's own parser gave it of standard JSON. Void for anything else: for text
    that is not UTF-8, a number that no double holds, nesting too deep or text far longer than any index or
    instrument, or more than 256 different names. What follows the outermost value is not read. */
juce::var parseJson(ByteView utf8);

/** None when the value is no array. */
std::span<const juce::var> elementsOf(const juce::var& value);

/** Held within what the type can say. A string is read as the number it starts with. */
template <typename Number>
Number numberFrom(const juce::var& value)
{
    using Limits = std::numeric_limits<Number>;
    const double number = value.isString() ? numberInText(value.toString()) : static_cast<double>(value);
    return std::isnan(number)
               ? Number{}
               : static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

} // namespace velvane
