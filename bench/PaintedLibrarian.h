#pragma once

// What the benches that start the librarian under an X server (xvfb-run) share: a private
// environment, a full library to open, and the wait for the first painted main window.
#include "file/container/LibraryFileWriter.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/stat.h>

namespace solmira::bench
{
// The amber ring of the logo at the header's left: painted only once the header has been drawn.
// It is looked for in an area rather than at a point, so that a menu bar of another height or a
// header that moves does not hide it; the lamp beside the display changes with the instrument.
constexpr int logoSearchWidth = 240;
constexpr int logoSearchHeight = 140;

// The librarian is the only program on the server: its main window is the wide one it maps.
inline bool isLibrarianWindow(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.width >= 800;
}

// A window the program destroys while the bench looks at it is no fault of the bench's.
inline int ignoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

inline bool logoIsPainted(Display* display, Window window)
{
    XImage* image = XGetImage(display, window, 0, 0, logoSearchWidth, logoSearchHeight, AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    bool found = false;
    for (int y = 0; y < logoSearchHeight && !found; ++y)
        for (int x = 0; x < logoSearchWidth && !found; ++x)
        {
            const auto pixel = XGetPixel(image, x, y);
            const auto red = (pixel >> 16) & 0xff;
            const auto green = (pixel >> 8) & 0xff;
            const auto blue = pixel & 0xff;
            found = red > 0xc0 && green > 0x70 && green < 0xc0 && blue < 0x70;
        }
    XDestroyImage(image);
    return found;
}

/** Watches the root window for the windows a program maps; call before the program starts. */
inline void watchMappedWindows(Display* display)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
}

/** Waits until the librarian's main window has been mapped and painted, or until deadline; false
    with what went wrong in problem. */
inline bool waitForPaintedWindow(Display* display, std::chrono::steady_clock::time_point deadline, std::string& problem)
{
    Window window = 0;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (window == 0)
        {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            if (XPending(display) == 0 && ::poll(&connection, 1, 100) <= 0)
                continue;
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && isLibrarianWindow(display, event.xmap.window))
                window = event.xmap.window;
            continue;
        }
        while (XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == DestroyNotify && event.xdestroywindow.window == window)
                window = 0;
        }
        if (window != 0 && logoIsPainted(display, window))
            return true;
        ::poll(nullptr, 0, 2);
    }
    problem = window == 0 ? "no window of the librarian was mapped" : "its window was mapped but never painted";
    return false;
}

/** The X display of the run with the bench's error handler, or nullptr after saying why. */
inline Display* openDisplay()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        std::fprintf(stderr, "no X display: run under xvfb-run\n");
    else
        XSetErrorHandler(ignoreXErrors);
    return display;
}

/** Gives the librarians started from now on a private home, runtime and settings folder in folder,
    and the loopback MIDI back end so that no instrument or server is needed; writes a library
    whose 500 programs all have names into folder and returns it, or nothing after saying why. */
inline std::optional<juce::File> prepareFullLibrary(const juce::File& folder)
{
    for (const auto* name : {"home", "runtime", "settings"})
        folder.getChildFile(name).createDirectory();
    ::chmod(folder.getChildFile("runtime").getFullPathName().toRawUTF8(), 0700);
    setenv("HOME", folder.getChildFile("home").getFullPathName().toRawUTF8(), 1);
    setenv("XDG_RUNTIME_DIR", folder.getChildFile("runtime").getFullPathName().toRawUTF8(), 1);
    setenv("SOLMIRA_SETTINGS_DIR", folder.getChildFile("settings").getFullPathName().toRawUTF8(), 1);
    setenv("SOLMIRA_MIDI_API", "loopback", 1);

    auto library = std::make_unique<data::LibraryData>();
    for (int i = 0; i < data::LibraryData::programCount; ++i)
        library->program(i).setName("Program " + juce::String(i + 1));
    const auto file = folder.getChildFile("Full Library.smralib");
    if (file::LibraryFileWriter(*library).write(file) != file::WriteError::noError)
    {
        std::fprintf(stderr, "cannot write %s\n", file.getFullPathName().toRawUTF8());
        return std::nullopt;
    }
    return file;
}
} // namespace solmira::bench
