#pragma once

// What every stored format is made of.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace velvane
{

static_assert(std::endian::native == std::endian::little, "Stored words are copied as they lie");

using ByteView = std::span<const std::byte>;

/** As a host hands them over: a null pointer or a negative size means no bytes. */
inline ByteView bytesOf(const void* data, int size)
{
    return {static_cast<const std::byte*>(data), data != nullptr && size > 0 ? static_cast<size_t>(size) : 0};
}

/** Of a juce::MemoryBlock, or anything else with its two accessors. */
template <typename Block>
ByteView bytesOf(const Block& block)
{
    return {static_cast<const std::byte*>(block.getData()), block.getSize()};
}

/** The first character is the most significant byte, so in a file the four stand reversed. */
constexpr uint32_t fourCharacterCode(const char (&text)[5])
{
    return static_cast<uint32_t>(text[0] << 24 | text[1] << 16 | text[2] << 8 | text[3]);
}

} // namespace velvane
