#pragma once

// Reads the text files in which content/ describes sounds:
//
//     # a comment, also at the end of a line
//     name = 1.5
//     [A section]
//     curve = 36: 1.0, 60: 0.5      numbers may be set apart by spaces, commas and colons
//
// Whatever is wrong with a recipe is thrown as a std::runtime_error that names the file and the section.

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

namespace velvane
{

class RecipeSection
{
public:
    bool has(const juce::String& name) const;

    juce::String text(const juce::String& name) const;
    double number(const juce::String& name) const { return numbers<1>(name)[0]; }
    std::vector<double> numbers(const juce::String& name) const;

    template <size_t Count>
    std::array<double, Count> numbers(const juce::String& name) const
    {
        const auto values = numbers(name);
        if (values.size() != Count)
            fail(name + " needs " + juce::String(Count) + " number(s)");

        std::array<double, Count> result;
        std::ranges::copy(values, result.begin());
        return result;
    }

    /** Call it last: a line that nobody asked for is most likely misspelt. */
    void requireAllRead() const;

    [[noreturn]] void fail(const juce::String& problem) const;

    juce::String title;

private:
    friend struct Recipe;

    struct Line
    {
        juce::String name, value;
        mutable bool wasRead = false;
    };

    juce::String path;
    std::vector<Line> lines;
};

struct Recipe
{
    explicit Recipe(const juce::File& file);

    RecipeSection head; // the lines above the first section
    std::vector<RecipeSection> sections;
};

} // namespace velvane
