#pragma once

// Without instrument files the plug-in prints a line for every note. While this lives, its diagnostic lines
// are counted in place of being printed; all other output passes. Main.cpp keeps one for the whole run.

#include <map>
#include <mutex>
#include <streambuf>
#include <string>

namespace velvane::test
{

class CaughtDiagnostics final : private std::streambuf
{
public:
    static constexpr const char* noSample = "No Sample here!\n";
    static constexpr const char* noNoteOffSample = "No Note Off Sample here!\n";
    static constexpr const char* invalidPath = "Invalid path (pathname is file)\n";

    CaughtDiagnostics();
    ~CaughtDiagnostics() override;

    int count(const std::string& line) const;

private:
    std::streamsize xsputn(const char* text, std::streamsize length) override;
    int_type overflow(int_type character) override;
    int sync() override { return output->pubsync(); }

    mutable std::mutex mutex;
    std::map<std::string, int> counts{{noSample, 0}, {noNoteOffSample, 0}, {invalidPath, 0}};
    std::streambuf* const output;
};

} // namespace velvane::test
