#pragma once

// One row of a parameter table: the host's parameters, or the values of a reverb character.

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

namespace velvane
{

enum class ParameterKind
{
    continuous = 0,
    integer = 1,
    toggle = 2,
    choice = 4,
};

struct ParameterSpec
{
    int index;
    ParameterKind kind;
    float minValue;
    float maxValue;     // of a choice: the number of its texts
    float defaultValue; // in the parameter's own unit; of a choice: the item
    const char* name;
    std::string_view unit; // a tag that picks the range's skew and the format of the value's text
    const char* altName = name;
    std::span<const char* const> choiceTexts = {};

    /** The value at a normalised position, without any skew. */
    constexpr float valueAt(float position) const { return minValue + (maxValue - minValue) * position; }

    /** A stored word holds a float for a continuous row and an integer for every other. */
    constexpr float valueOfWord(int32_t word) const
    {
        return kind == ParameterKind::continuous ? std::bit_cast<float>(word) : static_cast<float>(word);
    }
};

} // namespace velvane
