#include "support/BuildFiles.h"

namespace velvane::test
{

juce::File stagedVst3()
{
    return juce::File(VELVANE_STAGE_DIR).getChildFile("Velvane.vst3");
}

juce::File stagedVst2()
{
    return juce::File(VELVANE_STAGE_DIR).getChildFile("Velvane" VELVANE_MODULE_SUFFIX);
}

juce::File stagedDataFolder()
{
    return juce::File(VELVANE_STAGE_DIR).getChildFile("Mossvinde/Velvane");
}

juce::File demoSongFile()
{
    return juce::File(VELVANE_CONTENT_DIR).getChildFile("demo.mid");
}

juce::File fontFile(const juce::String& name)
{
    return juce::File(VELVANE_CONTENT_DIR).getChildFile("embedded/fonts").getChildFile(name);
}

} // namespace velvane::test
