/*
 * Parses JSON from raw bytes, after a scan that refuses text nested too deeply, and gives loops a
 * simple view of a parsed array.
 */
#include "voice/Json.h"

namespace velvane
{
namespace
{

// JUCE's parser takes a piece of the stack for every level. Our formats have five.
constexpr int deepestNesting = 64;

// Brackets within strings do not count. Single quotes open a string too, since JUCE's parser
// accepts them.
bool nestsTooDeeply(const juce::String& text)
{
    int depth = 0;
    juce::juce_wchar openQuote = 0;
    bool escaped = false;

    for (const auto character : text)
    {
        if (openQuote != 0)
        {
            if (!escaped && character == openQuote)
                openQuote = 0;
            // An escape covers one character only: after two backslashes, a quote does close the
            // string.
            escaped = !escaped && character == '\\';
        }
        else if (character == '"' || character == '\'')
            openQuote = character;
        else if (character == ']' || character == '}')
            --depth;
        else if ((character == '[' || character == '{') && ++depth > deepestNesting)
            return true;
    }
    return false;
}

} // namespace

juce::var parseJson(ByteView utf8)
{
    const auto text = juce::String::createStringFromData(utf8.data(), static_cast<int>(utf8.size()));
    return nestsTooDeeply(text) ? juce::var() : juce::JSON::parse(text);
}

// The span points into the array that the value holds, so it is good only while that array lives
// unchanged. Anything but an array gives an empty span.
std::span<const juce::var> elementsOf(const juce::var& value)
{
    if (const auto* array = value.getArray())
        return {array->begin(), array->end()};

    return {};
}

} // namespace velvane
