/*
 * Splits a recipe into sections of key and value lines, and turns the values into text or numbers
 * when a content program asks for them. Lookups mark the lines they use, so that requireAllRead()
 * can find the leftovers once everything has been fetched. Problems are thrown as exceptions,
 * which runContentProgram() turns into a message and an exit code.
 */
#include "content/Recipe.h"

#include <iostream>
#include <sstream>
#include <stdexcept>

namespace velvane
{

// Does not mark the line as read, so an optional key that is only tested for still fails
// requireAllRead().
bool RecipeSection::has(const juce::String& key) const
{
    return std::ranges::any_of(lines, [&](const auto& line) { return line.key == key; });
}

juce::String RecipeSection::text(const juce::String& key) const
{
    // Finds the first line with the key and marks only that one. A second line with the same key
    // stays unread, which is how requireAllRead() notices it.
    const auto line = std::ranges::find(lines, key, &Line::key);
    if (line == lines.end())
        fail("there is no " + key.quoted());

    line->wasRead = true;
    return line->value;
}

RecipeSection::Numbers RecipeSection::numbers(const juce::String& key, size_t count) const
{
    return parse(key, text(key), count);
}

std::vector<RecipeSection::Numbers> RecipeSection::rows(const juce::String& key, size_t count) const
{
    std::vector<Numbers> result;
    for (const auto& line : lines)
    {
        if (line.key == key)
        {
            line.wasRead = true;
            result.push_back(parse(key, line.value, count));
        }
    }
    return result;
}

void RecipeSection::requireAllRead() const
{
    for (const auto& line : lines)
        if (!line.wasRead)
            fail(line.key.quoted() + " is unknown, or given twice");
}

void RecipeSection::fail(const juce::String& problem) const
{
    throw std::runtime_error((fileName + " [" + name + "]: " + problem).toStdString());
}

RecipeSection::Numbers RecipeSection::parse(const juce::String& key, const juce::String& value,
                                            size_t count) const
{
    std::istringstream stream(value.replaceCharacters(",:", "  ").toStdString());
    Numbers result;
    // Adds an element, then reads into it, until the text ends or a read fails. "36: 1.0, 60: 0.5"
    // gives 36, 1, 60 and 0.5. An empty value or a comma at the end leaves a read with nothing to
    // take, which counts as a failure below.
    while (stream.good())
        stream >> result.emplace_back();

    if (stream.fail() || (count != anyCount && result.size() != count))
        fail(key.quoted() + " takes " + (count == anyCount ? "only" : juce::String(count)) +
             " number(s), not " + value.quoted());
    return result;
}

std::vector<RecipeSection> readRecipe(const juce::File& file)
{
    std::vector<RecipeSection> sections;
    for (const auto& rawLine : juce::StringArray::fromLines(file.loadFileAsString()))
    {
        // The comment goes first, so a value cannot contain a #.
        const auto line = rawLine.upToFirstOccurrenceOf("#", false, false).trim();
        if (line.startsWithChar('[') && line.endsWithChar(']'))
        {
            auto& section = sections.emplace_back();
            section.fileName = file.getFullPathName();
            section.name = line.substring(1, line.length() - 1);
        }
        else if (line.containsChar('=') && !sections.empty())
        {
            // Splits at the first equals sign; later ones belong to the value. A key above the
            // first section does not get here and is refused below.
            sections.back().lines.push_back({line.upToFirstOccurrenceOf("=", false, false).trim(),
                                             line.fromFirstOccurrenceOf("=", false, false).trim()});
        }
        else if (line.isNotEmpty())
        {
            throw std::runtime_error((file.getFileName() + ": cannot read " + line.quoted()).toStdString());
        }
    }

    // A file that cannot be opened reads as empty text, so it ends up here as well.
    if (sections.empty())
        throw std::runtime_error("There is no recipe in " + file.getFullPathName().toStdString());
    return sections;
}

juce::MemoryBlock readContentFile(const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (!file.loadFileAsData(bytes))
        throw std::runtime_error("Cannot read " + file.getFullPathName().toStdString());
    return bytes;
}

void writeContentFile(const juce::File& file, const juce::MemoryBlock& bytes)
{
    // The folder has to exist before the file can be written, and the second step is skipped if
    // the first one fails.
    if (!file.getParentDirectory().createDirectory() ||
        !file.replaceWithData(bytes.getData(), bytes.getSize()))
        throw std::runtime_error("Cannot write " + file.getFullPathName().toStdString());
}

// Returns 0 on success, 1 when make() throws a standard exception and 2 when an argument is
// missing.
int runContentProgram(int argc, char** argv,
                      const std::function<void(const juce::File& recipes, const juce::File& output)>& make)
{
    if (argc < 3)
    {
        std::cerr << "Usage: " << argv[0] << " <folder of recipes> <folder to fill>\n";
        return 2;
    }

    try
    {
        // Relative paths count from the working directory; absolute ones are taken as they are.
        const auto here = juce::File::getCurrentWorkingDirectory();
        make(here.getChildFile(juce::String::fromUTF8(argv[1])),
             here.getChildFile(juce::String::fromUTF8(argv[2])));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace velvane
