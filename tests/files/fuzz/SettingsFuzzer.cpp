// The settings file in the data folder, read as the plug-in starts, and its zoom taken up as the window does.

#include "Fuzzing.h"

#include "kit/MVWindowZoom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace velvane;
    static const test::ScratchDataFolder folder;

    folder.write(juce::String(productName) + ".settings", {data, size});
    SettingsFile settings(productName);
    MVWindowZoom(&settings).getStoredScale();
    return 0;
}
