/*
 * Copies a native window's pixels into an image: on Linux over an X11 connection of its own,
 * elsewhere through JUCE. An invalid image means failure on Linux.
 */
#include "host/Snapshot.h"

#if JUCE_LINUX
#include <X11/Xutil.h>
#endif

namespace velvane
{

#if JUCE_LINUX

// JUCE's own X11 snapshot reads an uninitialised flag when it is freed, and so crashes now and then.
juce::Image snapshotOf(void* windowHandle)
{
    // Closed on every return. Window ids hold for the whole X server, so a second connection can
    // read the window.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    const auto window = reinterpret_cast<Window>(windowHandle);

    XWindowAttributes size;
    if (display == nullptr || XGetWindowAttributes(display.get(), window, &size) == 0)
        return {};

    XImage* pixels = XGetImage(display.get(), window, 0, 0, static_cast<unsigned>(size.width),
                               static_cast<unsigned>(size.height), AllPlanes, ZPixmap);
    if (pixels == nullptr)
        return {};

    juce::Image image(juce::Image::RGB, size.width, size.height, false);
    // Sets every pixel, as the image starts uncleared. The mask makes it opaque: 0x336699 becomes
    // 0xff336699.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            image.setPixelAt(x, y,
                             juce::Colour(0xff000000 | static_cast<juce::uint32>(XGetPixel(pixels, x, y))));

    // Frees the pixel data too.
    XDestroyImage(pixels);
    return image;
}

#else

juce::Image snapshotOf(void* windowHandle)
{
    return juce::createSnapshotOfNativeWindow(windowHandle);
}

#endif

} // namespace velvane
