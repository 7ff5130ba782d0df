#pragma once

// A bare desktop window around the plug-in's own, which follows it when it changes size.

#include "host/HostedPlugin.h"

namespace velvane
{

class PluginWindow final : public juce::DocumentWindow
{
public:
    static bool hasDisplay();

    /** The plug-in must outlive the window. */
    explicit PluginWindow(HostedPlugin& plugin);

    /** What is on the screen, once the plug-in has had time to paint. Runs the message loop meanwhile. */
    juce::Image takeScreenshot();

    std::function<void()> onClose;

private:
    void closeButtonPressed() override { juce::NullCheckedInvocation::invoke(onClose); }
    int getDesktopWindowStyleFlags() const override;
};

} // namespace velvane
