#include "host/PluginWindow.h"

#include "host/Snapshot.h"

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
