/*
 * Turns the directories that the build hands over as macros into files for the tests. No path is
 * checked here, so a missing file shows only when a test uses it.
 */
#include "support/BuildFiles.h"

namespace velvane::test
{

juce::File stagedVst3()
{
    return juce::File(VELVANE_STAGE_DIR).getChildFile("Velvane.vst3");
}

juce::File stagedVst2()
{
    // The suffix has to be a string literal, as it is joined to the name at compile time.
    return juce::File(VELVANE_STAGE_DIR).getChildFile("Velvane" VELVANE_MODULE_SUFFIX);
}

juce::File factoryData()
{
    // Not the staged copy: playing in place leaves presets and settings there.
    return juce::File(VELVANE_CONTENT_DIR).getChildFile("data");
}

juce::File demoSongFile()
{
    return juce::File(VELVANE_CONTENT_DIR).getChildFile("demo.mid");
}

juce::File fontFile(const juce::String& name)
{
    return juce::File(VELVANE_CONTENT_DIR).getChildFile("embedded/fonts").getChildFile(name);
}

juce::File fixtureFile(const juce::String& relativePath)
{
    return juce::File(VELVANE_FIXTURES_DIR).getChildFile(relativePath);
}

juce::MemoryBlock fixture(const juce::String& relativePath)
{
    juce::MemoryBlock bytes;
    // A file that cannot be read leaves the block empty.
    fixtureFile(relativePath).loadFileAsData(bytes);
    return bytes;
}

} // namespace velvane::test
