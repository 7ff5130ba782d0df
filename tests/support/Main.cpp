#include "support/DataFolder.h"
#include "support/Diagnostics.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX
#include <dlfcn.h>
#endif

namespace
{

/** JUCE leaves X's errors to the host, and Xlib's own handler ends the process. A window that has just
    closed can still be sent a focus event, and asking the server about it then must not end the run. */
void ignoreXErrors()
{
#if JUCE_LINUX
    using ErrorHandler = int (*)(void* display, void* event);
    using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
    if (void* xlib = dlopen("libX11.so.6", RTLD_LAZY))
        if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler")))
            set([](void*, void*) { return 0; });
#endif
}

/** Whatever one test saves, the next does not find. */
class EmptyDataFolder final : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override { folder.file().deleteRecursively(); }

    velvane::test::ScratchDataFolder folder;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const velvane::test::CaughtDiagnostics diagnostics;
    const juce::ScopedJuceInitialiser_GUI juce;
    ignoreXErrors();

    EmptyDataFolder emptyDataFolder;
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(&emptyDataFolder);
    const int result = RUN_ALL_TESTS();
    listeners.Release(&emptyDataFolder);
    return result;
}
