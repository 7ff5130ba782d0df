/*
 * Puts the readers of text from files through tables of input: UTF-8 decoding, JSON parsing, and
 * numbers taken from JSON values or plain text. Where JUCE's own reading is good it serves as the
 * yardstick, and the same input goes through both; elsewhere the expected result stands in the
 * table beside the input. The small helpers turn literals into the byte views that the readers
 * take, and each check names the input that failed.
 */
#include "files/FileReading.h"
#include "files/Json.h"
#include "files/Utf8.h"
#include "support/JsonDocuments.h"

#include <gtest/gtest.h>

namespace velvane
{
namespace
{

using namespace test;

// Borrows the text's storage without copying, so the result is good only while the text lives. The
// length comes along, so a null byte inside counts like any other.
ByteView asBytes(std::string_view text)
{
    return std::as_bytes(std::span(text));
}

// Most refused cases would not print as text, so a failure shows their bytes: "\xc0\x80" appears
// as "c0 80".
juce::String hexOf(std::string_view text)
{
    return juce::String::toHexString(text.data(), static_cast<int>(text.size()));
}

/** As the plug-in read a pack's index before it had a parser of its own. */
juce::var asJuceParsedIt(std::string_view text)
{
    // createStringFromData works out the encoding from the bytes and drops a UTF-8 mark at the
    // front, which the document that begins with one depends on.
    return juce::JSON::parse(juce::String::createStringFromData(text.data(), static_cast<int>(text.size())));
}

// The refused sequences sit just beyond the accepted ones. For example ed 9f bf is U+D7FF, the
// last character before the surrogates, and ed a0 80 would be U+D800, the first of them. Likewise
// e0 9f bf would be U+07FF, which fits in two bytes and so must not take three.
TEST(Utf8, TakesWellFormedTextAlone)
{
    // A view made from a bare literal ends at the first null, so the case with a null inside has
    // to give its length, 3.
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},
        {"Parlour", true},
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb9", true},                 // two, three and four bytes
        {"\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf\xf4\x8f\xbf\xbf", true}, // about the surrogates, and the end
        {"\xc0\x80", false},
        {"\xc1\xbf", false}, // overlong
        {"\xe0\x9f\xbf", false},
        {"\xf0\x8f\xbf\xbf", false}, // overlong
        {"\xed\xa0\x80", false},
        {"\xed\xbf\xbf", false}, // surrogates
        {"\xf4\x90\x80\x80", false},
        {"\xf5\x80\x80\x80", false}, // above U+10FFFF
        {"\xff", false},
        {"\xfe", false},
        {"a\xe2\x82", false},
        {"\xc3", false}, // cut short
        {"\x80", false},
        {"\xc3\xa9\xa9", false},              // astray
        {"\xe2\x28\xa1", false},              // interrupted
        {std::string_view("a\0b", 3), false}, // where a juce::String ends
    };

    for (const auto& [bytes, isText] : cases)
    {
        const auto text = textFromUtf8(asBytes(bytes));
        ASSERT_EQ(text.has_value(), isText) << hexOf(bytes);
        if (text)
        {
            // Going back to UTF-8 must give the very same bytes, which shows that no character was
            // dropped or replaced on the way.
            EXPECT_EQ(text->toStdString(), bytes);
        }
    }
}

// nested(2) gives "[[0]]". The text is well formed at every depth, so depth alone can be the
// reason to refuse it.
std::string nested(int depth)
{
    return std::string(static_cast<size_t>(depth), '[') + "0" + std::string(static_cast<size_t>(depth), ']');
}

TEST(Json, ReadsWhatJucesParserReadAlike)
{
    // The integers lie around the ends of the 32-bit range, up to the largest of 64 bits, because
    // a var keeps int and int64 as different types.
    const std::string documents[] = {
        R"({"Global": {"title": "Parlour", "creator": "C", "fontSize": 19, "blur": 1.5, "offset": -4.5,
                      "primary": "ff102030", "backgroundColour": null, "on": true, "off": false},
            "Bass": {"type": "slider_vertical", "titleOffsetY": -4}})",
        R"({"zones": [{"noteStart": 0, "noteEnd": 127, "samples": [{"name": "s", "samplerate": 48000,
                      "fundamental": "M60", "loop": true, "loopStart": 10, "loopEnd": -1}]}]})",
        R"([2147483647, -2147483647, 2147483648, -2147483648, 9223372036854775807, 1e3, 2.5E-3, -0.0, 0])",
        R"({"text": "\"\\\/\b\f\n\r\t\u00e9\u20ac", "raw": "é€🎹"})",
        R"({"a": 1, "b": [], "a": {"c": {}}})", // the later of two alike, in the place of the first
        "\xef\xbb\xbf{\"after a mark\": 1}",
        "{\"a\": 1} and what follows",
        " \n\t[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[0]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
        "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
        objectOf(0, 256),
        "",
    };

    // Compared as printed text, since two vars with separate objects are unequal even when the
    // contents match. Printing also makes the order of the properties count.
    for (const auto& document : documents)
        EXPECT_EQ(juce::JSON::toString(parseJson(asBytes(document))),
                  juce::JSON::toString(asJuceParsedIt(document)))
            << document;
}

TEST(Json, GivesVoidForWhatNoGoodFileHolds)
{
    // Several cases are refused for size alone: objectOf(0, 257) goes one past the objectOf(0,
    // 256) that is accepted above, and the last is 1 + 1048575 + 2 = 1048578 bytes, two more than
    // 1 << 20. The bare 7 and "text" are JSON, but neither an object nor an array.
    const std::string cases[] = {
        "{\"title\": \"caf\xe9\"}", // Latin-1
        "{\"ti\xc3\": 1}",
        R"({"a": "\ud800"})", // a surrogate alone
        R"({"a": "\u0000"})",
        R"({"": 1})",
        nested(65),
        objectOf(0, 257),
        std::string("[").append(objectOf(0, 200)).append(",").append(objectOf(100, 157)).append("]"),
        "7",
        R"("text")",
        "{\"a\": 1",
        "{\"a\": [1, 2}",
        "[1e3084444444]", // no double can hold it
        "[" + std::string((1 << 20) - 1, ' ') + "0]",
    };

    for (const auto& text : cases)
        EXPECT_TRUE(parseJson(asBytes(text)).isVoid()) << text.substr(0, 80);
}

// A number too large for the field becomes the nearest limit, not infinity or a wrapped value, and
// an int loses its fraction towards zero: -7.9 gives -7.
TEST(Json, HoldsNumbersWithinWhatTheFieldCanSay)
{
    constexpr double largestFloat = std::numeric_limits<float>::max();
    constexpr int largestInt = std::numeric_limits<int>::max(), lowestInt = std::numeric_limits<int>::min();

    const std::tuple<std::string_view, double, int> cases[] = {
        {"2222222222222222222222222222", 2222222222222222222222222222.0, largestInt},
        {"-2222222222222222222222222222", -2222222222222222222222222222.0, lowestInt},
        {"18446744073709551615", 18446744073709551615.0, largestInt},
        {"1e300", largestFloat, largestInt},
        {"-1e300", -largestFloat, lowestInt},
        {"1e-3084444444", 0.0, 0},
        {"-7.9", -7.9, -7},
    };

    // Written as a string, each reads the same; and a string may hold what no JSON number can.
    std::vector<std::tuple<std::string, double, int>> documents{
        {R"(["1e3083333333"])", largestFloat, largestInt},
        {R"(["-1e3083333333"])", -largestFloat, lowestInt},
        {R"(["1e-3083333333"])", 0.0, 0},
    };
    for (const auto& [number, asFloat, asInt] : cases)
    {
        // The brackets are needed because a bare number is refused as a document. So -7.9 is tried
        // as [-7.9] and as ["-7.9"].
        documents.emplace_back(std::string("[").append(number).append("]"), asFloat, asInt);
        documents.emplace_back(std::string("[\"").append(number).append("\"]"), asFloat, asInt);
    }

    for (const auto& [json, asFloat, asInt] : documents)
    {
        const auto value = parseJson(asBytes(json))[0];
        // The table holds doubles, so the expected value is narrowed here, and a number such as
        // 18446744073709551615 is held to its nearest float.
        EXPECT_EQ(numberFrom<float>(value), static_cast<float>(asFloat)) << json;
        EXPECT_EQ(numberFrom<int>(value), asInt) << json;
    }
}

TEST(Text, ReadsANumberAsJuceDoesWithoutLettingItsExponentOverflow)
{
    for (const char* text : {"12.5", "  -3", "+4", "1e5", "2.5E-3", "1e", ".5", "5.", "0x10", "-0", "", "x",
                             "--5", "+-5", "-+5", "Inf", "-inf", "7 and more"})
        EXPECT_EQ(numberInText(text), juce::String(text).getDoubleValue()) << text;
    // Kept out of the loop because NaN compares unequal to everything, itself included.
    EXPECT_TRUE(std::isnan(numberInText("nan")));

    // At the far ends JUCE's own reading is a little off on Windows, and beyond them it overflows.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Digits and exponent have to be weighed together: "1" with 400 zeros is 1e400, but with
    // "e-800" behind it is 1e-400, which is 0. In the same way "0.", 400 zeros and "1e900" make
    // 1e499, which is infinity.
    const std::string manyZeros(400, '0');
    const std::pair<std::string, double> farOut[] = {
        {"1e308", 1e308},
        {"1e-307", 1e-307},
        {"1e3083333333", infinity},
        {"-1e3083333333", -infinity},
        {"1e-3083333333", 0.0},
        {"0e3083333333", 0.0},
        {"1e400", infinity},
        {"1e-400", 0.0},
        {"1" + manyZeros, infinity},
        {"0." + manyZeros + "1", 0.0},
        {"1" + manyZeros + "e-800", 0.0},
        {"0." + manyZeros + "1e900", infinity},
        {"12.5e99999999999 Hz", infinity},
    };
    for (const auto& [text, number] : farOut)
        EXPECT_EQ(numberInText(text), number) << text.substr(0, 40);
}

} // namespace
} // namespace velvane
