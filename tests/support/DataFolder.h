#pragma once

// Keeps the tests out of the user's data folder. Every test starts on an empty one (see Main.cpp); a test
// that wants files makes a ScratchDataFolder or a FactoryDataFolder before it makes the processor.

#include <juce_core/juce_core.h>

namespace velvane::test
{

/** The data folder for as long as it lives, on Linux also for plug-in files that this process loads and
    programs that it starts. Like the folder of a plug-in that was never installed, it does not exist yet. */
class ScratchDataFolder
{
public:
    ScratchDataFolder();
    ~ScratchDataFolder();

    /** Below Mossvinde/Velvane. */
    juce::File file(const juce::String& relativePath = {}) const;

    /** These create the folders on the way. */
    juce::File write(const juce::String& relativePath, const juce::MemoryBlock& data) const;
    juce::File writeText(const juce::String& relativePath, const juce::String& text) const;

    juce::MemoryBlock read(const juce::String& relativePath) const;

private:
    const juce::File previousRoot, root;

    JUCE_DECLARE_NON_COPYABLE(ScratchDataFolder)
};

/** A scratch folder that starts as a copy of the data that ships. The test program must depend on
    velvane_stage_data. */
class FactoryDataFolder : public ScratchDataFolder
{
public:
    FactoryDataFolder();
};

} // namespace velvane::test
