#pragma once

// JSON of many names, for the tests of the reader and its benchmark.

#include <string>

namespace velvane::test
{

/** Members named k0, k1 and on, from the first, each holding 0. */
inline std::string members(int first, int count)
{
    std::string text;
    for (int name = first; name < first + count; ++name)
        text.append(name > first ? ",\"k" : "\"k").append(std::to_string(name)).append("\":0");
    return text;
}

inline std::string objectOf(int first, int count)
{
    return std::string("{").append(members(first, count)).append("}");
}

} // namespace velvane::test
