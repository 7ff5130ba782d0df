/*
 * Replaces the buffer of std::cout for the object's lifetime; a write either raises a count or
 * goes on to the former buffer.
 */
#include "support/Diagnostics.h"

#include <iostream>

namespace velvane::test
{

CaughtDiagnostics::CaughtDiagnostics() : output(std::cout.rdbuf(this)) {}

CaughtDiagnostics::~CaughtDiagnostics()
{
    std::cout.rdbuf(output);
}

int CaughtDiagnostics::count(const std::string& line) const
{
    const std::scoped_lock lock(mutex);
    // Throws std::out_of_range for a line without an entry.
    return counts.at(line);
}

std::streamsize CaughtDiagnostics::xsputn(const char* text, std::streamsize length)
{
    const std::scoped_lock lock(mutex);
    // Only a write that is the whole line, newline included, matches.
    const auto known = counts.find(std::string(text, text + length));
    if (known == counts.end())
        return output->sputn(text, length);

    ++known->second;
    return length;
}

CaughtDiagnostics::int_type CaughtDiagnostics::overflow(int_type character)
{
    return character == traits_type::eof() ? 0 : output->sputc(traits_type::to_char_type(character));
}

} // namespace velvane::test
