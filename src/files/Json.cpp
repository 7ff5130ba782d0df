#include "files/Json.h"

#include "files/FileReading.h"
#include "files/Utf8.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

namespace velvane
{
namespace
{

// Our formats nest five deep.
constexpr size_t deepestNesting = 64;

// A pack's index knows 27 names and an instrument 10. Every name that is new goes into JUCE's table of
// names, which is kept sorted, and every member into an object that looks through all it holds before it
// takes one: without a limit, a document of distinct names takes time in the square of its size.
constexpr size_t mostNames = 256;

/** Builds the juce::var as the parser goes, so that no second tree is made. Gives up on the first thing
    that JUCE's parser would not have taken, or that no good file holds. */
class VarBuilder
{
public:
    using Json = nlohmann::json;

    juce::var result;

    bool null() { return add({}); }
    bool boolean(bool value) { return add(value); }

    // JUCE's own parser gives an int where the magnitude fits one.
    bool number_integer(Json::number_integer_t value)
    {
        constexpr Json::number_integer_t intRange = Json::number_integer_t{1} << 31;
        return add(value > -intRange && value < intRange ? juce::var(static_cast<int>(value))
                                                         : juce::var(static_cast<juce::int64>(value)));
    }

    bool number_unsigned(Json::number_unsigned_t value)
    {
        if (value > static_cast<Json::number_unsigned_t>(std::numeric_limits<juce::int64>::max()))
            return add(static_cast<double>(value));
        return number_integer(static_cast<Json::number_integer_t>(value));
    }

    bool number_float(Json::number_float_t value, const Json::string_t&) { return add(value); }

    bool string(Json::string_t& value)
    {
        const auto text = textOf(value);
        return text && add(*text);
    }

    bool binary(Json::binary_t&) { return false; }

    bool start_object(size_t) { return open(new juce::DynamicObject()); }
    bool start_array(size_t) { return open(juce::Array<juce::var>()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(Json::string_t& name)
    {
        if (names.insert(name).second && names.size() > mostNames)
            return false;

        auto text = textOf(name);
        if (!text || text->isEmpty())
            return false;

        openContainers.back().key = *text;
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Container
    {
        juce::var value;
        juce::Identifier key; // of the member that comes next, in an object
    };

    static std::optional<juce::String> textOf(const Json::string_t& utf8)
    {
        return textFromUtf8(std::as_bytes(std::span(utf8.data(), utf8.size())));
    }

    bool open(juce::var container)
    {
        if (openContainers.size() == deepestNesting)
            return false;

        openContainers.push_back({std::move(container), {}});
        return true;
    }

    bool close()
    {
        auto finished = std::move(openContainers.back().value);
        openContainers.pop_back();
        return add(std::move(finished));
    }

    bool add(juce::var value)
    {
        if (openContainers.empty())
        {
            result = std::move(value);
            return result.isObject() || result.isArray();
        }

        auto& container = openContainers.back();
        if (auto* object = container.value.getDynamicObject())
            object->setProperty(container.key, std::move(value));
        else
            container.value.getArray()->add(std::move(value));
        return true;
    }

    std::vector<Container> openContainers;
    std::unordered_set<std::string> names;
};

} // namespace

juce::var parseJson(ByteView utf8)
{
    if (utf8.size() > maxFileBytes::json)
        return {};

    VarBuilder builder;
    const auto* text = reinterpret_cast<const char*>(utf8.data());
    const bool isWhole = nlohmann::json::sax_parse(text, text + utf8.size(), &builder,
                                                   nlohmann::json::input_format_t::json, false);
    return isWhole ? builder.result : juce::var();
}

std::span<const juce::var> elementsOf(const juce::var& value)
{
    if (const auto* array = value.getArray())
        return {array->begin(), array->end()};

    return {};
}

} // namespace velvane
