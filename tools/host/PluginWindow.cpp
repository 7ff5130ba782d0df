#include "host/PluginWindow.h"

#include "host/Snapshot.h"

#ifdef __SANITIZE_ADDRESS__
// JUCE's VST2 hosting never frees the list in which it looks for the plug-in's X11 window.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:XQueryTree";
}
#endif

namespace velvane
{
namespace
{

constexpr int paintingTimeMs = 1500;

} // namespace

bool PluginWindow::hasDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

PluginWindow::PluginWindow(HostedPlugin& plugin)
    : juce::DocumentWindow(plugin.instance().getName(), juce::Colours::black, minimiseButton | closeButton)
{
    setUsingNativeTitleBar(true);
    setContentOwned(plugin.instance().createEditorIfNeeded(), true);
    setTopLeftPosition(40, 60);
    setVisible(true);
}

juce::Image PluginWindow::takeScreenshot()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil(paintingTimeMs);
    return snapshotOf(getWindowHandle());
}

} // namespace velvane
