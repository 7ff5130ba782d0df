#include "content/Recipe.h"

#include <stdexcept>

namespace velvane
{

bool RecipeSection::has(const juce::String& name) const
{
    return std::ranges::find(lines, name, &Line::name) != lines.end();
}

juce::String RecipeSection::text(const juce::String& name) const
{
    const auto line = std::ranges::find(lines, name, &Line::name);
    if (line == lines.end())
        fail(name + " is missing");

    line->wasRead = true;
    return line->value;
}

std::vector<double> RecipeSection::numbers(const juce::String& name) const
{
    auto words = juce::StringArray::fromTokens(text(name), " \t,:", "");
    words.removeEmptyStrings();

    std::vector<double> values;
    for (const auto& word : words)
    {
        auto rest = word.getCharPointer();
        values.push_back(juce::CharacterFunctions::readDoubleValue(rest));
        if (!rest.isEmpty() || !word.containsAnyOf("0123456789"))
            fail(name + ": " + word.quoted() + " is not a number");
    }
    return values;
}

void RecipeSection::requireAllRead() const
{
    for (const auto& line : lines)
        if (!line.wasRead)
            fail(line.name + " is unknown, or given twice");
}

void RecipeSection::fail(const juce::String& problem) const
{
    const auto place = title.isEmpty() ? path : path + " [" + title + "]";
    throw std::runtime_error((place + ": " + problem).toStdString());
}

Recipe::Recipe(const juce::File& file)
{
    head.path = file.getFullPathName();
    if (!file.existsAsFile())
        head.fail("no such file");

    RecipeSection* section = &head;
    for (const auto& rawLine : juce::StringArray::fromLines(file.loadFileAsString()))
    {
        const auto line = rawLine.upToFirstOccurrenceOf("#", false, false).trim();
        if (line.startsWithChar('[') && line.endsWithChar(']'))
        {
            section = &sections.emplace_back();
            section->path = head.path;
            section->title = line.substring(1, line.length() - 1).trim();
        }
        else if (const int equals = line.indexOfChar('='); equals > 0)
        {
            section->lines.push_back({line.substring(0, equals).trim(), line.substring(equals + 1).trim()});
        }
        else if (line.isNotEmpty())
        {
            section->fail(line.quoted() + " is neither a [section] nor name = value");
        }
    }
}

} // namespace velvane
