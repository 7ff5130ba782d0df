#pragma once

// Reads little-endian 32-bit words from bytes that may end anywhere.

#include "files/Bytes.h"

#include <algorithm>

namespace velvane
{

class WordReader
{
public:
    explicit WordReader(ByteView bytes) : rest(bytes) {}
    WordReader(const void* data, int size) : rest(bytesOf(data, size)) {}

    bool isAtEnd() const { return rest.empty(); }

    /** A word that is not all there reads as 0. */
    template <typename Word>
    Word read()
    {
        static_assert(sizeof(Word) == 4);
        Word word{};
        return readOver(word) ? word : Word{};
    }

    /** Lays as many bytes as are left over the start of the record. True when they covered it. */
    template <typename Record>
    bool readOver(Record& record)
    {
        const size_t count = std::min(sizeof record, rest.size());
        std::ranges::copy(rest.first(count), std::as_writable_bytes(std::span(&record, 1)).begin());
        rest = rest.subspan(count);
        return count == sizeof record;
    }

private:
    ByteView rest;
};

} // namespace velvane
