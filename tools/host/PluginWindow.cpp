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

// Counted in turns of the message loop, so that a busy machine gets longer.
constexpr int turnsForPainting = 30;
constexpr int turnMs = 50;

} // namespace

bool PluginWindow::hasDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

PluginWindow::PluginWindow(HostedPlugin& plugin)
    : juce::DocumentWindow(plugin.instance().getName(), juce::Colours::black, minimiseButton | closeButton,
                           false)
{
    setUsingNativeTitleBar(true);
    setContentOwned(plugin.instance().createEditorIfNeeded(), true);
    setTopLeftPosition(40, 60);

    // Only now that it has its size, or a late report of the size it had before would shrink it again.
    addToDesktop();
    setVisible(true);
}

int PluginWindow::getDesktopWindowStyleFlags() const
{
    auto flags = juce::DocumentWindow::getDesktopWindowStyleFlags();
#if JUCE_LINUX
    // On X11 the window manager offers this window the keyboard at every click, stamped with the click's
    // time, and JUCE would answer by focusing a window of the host's own. The plug-in's window takes the
    // keyboard at the same click, stamped with the time it does so. When that falls within the click's
    // millisecond, the host's answer, though later, still counts, and a text box that the plug-in has just
    // opened closes before the first key. With this flag JUCE leaves the offer unanswered, and no longer
    // raises the window itself when it shows, which the window manager does for a new window anyway. The
    // window manager still focuses the window at a click, and the plug-in takes the keyboard from there.
    flags |= juce::ComponentPeer::windowIgnoresKeyPresses;
#endif
    return flags;
}

juce::Image PluginWindow::takeScreenshot()
{
    for (int turn = 0; turn < turnsForPainting; ++turn)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(turnMs);

    // On Windows the picture comes with a blank margin as large as the window's frame.
    const auto picture = snapshotOf(getWindowHandle());
    return picture.getClippedImage(
        (getLocalBounds().toDouble() * getPeer()->getPlatformScaleFactor()).toNearestInt());
}

} // namespace velvane
