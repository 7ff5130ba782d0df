#pragma once

// The form in which an instrument's reproducers are kept, and the instrument fuzzer takes its input: two
// bytes, little-endian, give the length of "instrument.json", which follows, and the rest is the sample
// "s0". Whatever the bytes, they make an instrument file.

#include <juce_core/juce_core.h>

namespace velvane::test
{

juce::MemoryBlock instrumentFromParts(const juce::MemoryBlock& parts);

/** The other way round. */
juce::MemoryBlock partsOf(const juce::String& json, const juce::MemoryBlock& sample);

} // namespace velvane::test
