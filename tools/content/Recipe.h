#pragma once

// Reads the recipes in content/, and runs a content program. A recipe is plain text:
//
//     # A comment runs to the end of its line.
//     [name of a section]
//     key = 1.5 200 -3
//     curve = 36: 1.0, 60: 0.5     # commas and colons count as spaces
//
// A key may be given several times, to make the rows of a table. Whatever is missing or is not a number
// throws, with the file and section in the message.

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

namespace velvane
{

class RecipeSection
{
public:
    using Numbers = std::vector<double>;
    static constexpr size_t anyCount = 0;

    bool has(const juce::String& key) const;
    juce::String text(const juce::String& key) const;
    double number(const juce::String& key) const { return numbers(key, 1)[0]; }
    Numbers numbers(const juce::String& key, size_t count = anyCount) const;

    /** Every line with that key, which may be none. */
    std::vector<Numbers> rows(const juce::String& key, size_t count) const;

    /** Call it last: a line that nobody asked for is most likely misspelt. */
    void requireAllRead() const;

    [[noreturn]] void fail(const juce::String& problem) const;

    juce::String name;

private:
    friend std::vector<RecipeSection> readRecipe(const juce::File& file);

    struct Line
    {
        juce::String key, value;
        mutable bool wasRead = false;
    };

    Numbers parse(const juce::String& key, const juce::String& value, size_t count) const;

    juce::String fileName;
    std::vector<Line> lines;
};

std::vector<RecipeSection> readRecipe(const juce::File& file);

/** Throws when it cannot read. */
juce::MemoryBlock readContentFile(const juce::File& file);

/** Makes the folders on the way. Throws when it cannot write. */
void writeContentFile(const juce::File& file, const juce::MemoryBlock& bytes);

/** The whole of a content program's main(): hands it content/ and the folder to fill, and turns an
    exception into a message and a failing exit code. */
int runContentProgram(int argc, char** argv,
                      const std::function<void(const juce::File& recipes, const juce::File& output)>& make);

} // namespace velvane
