#pragma once

// What this build has made, for tests that use it as a user would.

#include <juce_core/juce_core.h>

namespace velvane::test
{

juce::File stagedVst3();
juce::File stagedVst2();
juce::File stagedDataFolder();
juce::File demoSongFile();
juce::File fontFile(const juce::String& name);

} // namespace velvane::test
