// The settings file in the data folder, read as the plug-in starts, and its zoom looked up.

#include "Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace velvane;
    static const test::ScratchDataFolder folder;

    folder.write(juce::String(productName) + ".settings", {data, size});
    SettingsFile settings(productName);
    settings.getValue("Zoom", "100");
    return 0;
}
