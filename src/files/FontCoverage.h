#pragma once

// Which characters a TrueType or OpenType font has a glyph for, as its character map says. A renderer draws
// any other character as the font's box, or as nothing, and does not say so.

#include "files/Bytes.h"

#include <optional>
#include <utility>
#include <vector>

namespace velvane
{

class FontCoverage
{
public:
    /** None when the font has no character map for Unicode that can be read whole. */
    static std::optional<FontCoverage> of(ByteView font);

    bool contains(char32_t character) const;

private:
    void add(char32_t character);

    std::vector<std::pair<char32_t, char32_t>> ranges; // ascending, apart and inclusive
};

} // namespace velvane
