#pragma once

// What this build has made, for tests that use it as a user would.

#include <juce_core/juce_core.h>

namespace velvane::test
{

juce::File stagedVst3();
juce::File stagedVst2();
juce::File factoryData();
juce::File demoSongFile();
juce::File fontFile(const juce::String& name);

/** Below tests/fixtures. */
juce::File fixtureFile(const juce::String& relativePath);
juce::MemoryBlock fixture(const juce::String& relativePath);

} // namespace velvane::test
