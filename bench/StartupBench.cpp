// Start-up of the librarian as a user sees it: from the process start to the first painted main
// window, and the resident memory then. Run under an X server (xvfb-run); the program is started
// with its own settings folder, once with the factory preset installed and once with a full library
// named on the command line.
#include "file/container/LibraryFileWriter.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/stat.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;
constexpr int runsPerCase = 10;
constexpr int timeoutMs = 20000;
// The amber ring of the logo at the header's left: painted only once the header has been drawn.
// It is looked for in an area rather than at a point, so that a menu bar of another height or a
// header that moves does not hide it; the lamp beside the display changes with the instrument.
constexpr int logoSearchWidth = 240;
constexpr int logoSearchHeight = 140;

struct Measurement
{
    double firstPaintMs = 0.0;
    long residentKb = 0;
};

long residentKilobytes(pid_t pid)
{
    std::FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    long kilobytes = 0;
    char line[256];
    while (status != nullptr && std::fgets(line, sizeof(line), status) != nullptr)
        if (std::sscanf(line, "VmRSS: %ld kB", &kilobytes) == 1)
            break;
    if (status != nullptr)
        std::fclose(status);
    return kilobytes;
}

// The librarian is the only program on the server: its main window is the wide one it maps.
bool isLibrarianWindow(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.width >= 800;
}

// A window the program destroys while the bench looks at it is no fault of the bench's.
int ignoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

bool logoIsPainted(Display* display, Window window)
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

/** One start until the first painted window; nothing, with what went wrong in problem, when the
    window did not come or was not painted in time. */
std::optional<Measurement> measureOnce(Display* display, const std::vector<std::string>& arguments,
                                       std::string& problem)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = Clock::now();
    solmira::test::ChildProcess librarian(SOLMIRA_LIBRARIAN_PATH, arguments);

    Window window = 0;
    while (Clock::now() - start < std::chrono::milliseconds(timeoutMs))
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
        if (window == 0)
            continue;
        if (logoIsPainted(display, window))
        {
            Measurement measurement;
            measurement.firstPaintMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            measurement.residentKb = residentKilobytes(librarian.getPid());
            librarian.stop(10000);
            return measurement;
        }
        ::poll(nullptr, 0, 2);
    }
    problem = window == 0 ? "no window of the librarian was mapped" : "its window was mapped but never painted";
    librarian.stop(10000);
    problem += "; its output: " + librarian.getOutput();
    return std::nullopt;
}

void report(const char* name, std::vector<Measurement> runs)
{
    std::sort(runs.begin(), runs.end(), [](auto& a, auto& b) { return a.firstPaintMs < b.firstPaintMs; });
    const auto& median = runs[runs.size() / 2];
    long maxResident = 0;
    for (const auto& run : runs)
        maxResident = std::max(maxResident, run.residentKb);
    std::printf("%-40s first paint median %7.1f ms  max %7.1f ms   resident at first paint %6.1f MB (max %6.1f MB)\n",
                name, median.firstPaintMs, runs.back().firstPaintMs, (double) median.residentKb / 1024.0,
                (double) maxResident / 1024.0);
}
} // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fprintf(stderr, "no X display: run under xvfb-run\n");
        return 1;
    }
    XSetErrorHandler(ignoreXErrors);
    solmira::test::TemporaryFolder folder;
    for (const auto* name : {"home", "runtime", "settings"})
        folder.getFolder().getChildFile(name).createDirectory();
    ::chmod(folder.getFolder().getChildFile("runtime").getFullPathName().toRawUTF8(), 0700);
    setenv("HOME", folder.getFolder().getChildFile("home").getFullPathName().toRawUTF8(), 1);
    setenv("XDG_RUNTIME_DIR", folder.getFolder().getChildFile("runtime").getFullPathName().toRawUTF8(), 1);
    setenv("SOLMIRA_SETTINGS_DIR", folder.getFolder().getChildFile("settings").getFullPathName().toRawUTF8(), 1);
    setenv("SOLMIRA_MIDI_API", "loopback", 1);

    auto library = std::make_unique<solmira::data::LibraryData>();
    for (int i = 0; i < solmira::data::LibraryData::programCount; ++i)
        library->program(i).setName("Program " + juce::String(i + 1));
    const auto libraryFile = folder.getFolder().getChildFile("Full Library.smralib");
    if (solmira::file::LibraryFileWriter(*library).write(libraryFile) != solmira::file::WriteError::noError)
    {
        std::fprintf(stderr, "cannot write %s\n", libraryFile.getFullPathName().toRawUTF8());
        return 1;
    }

    // The first start installs the factory preset; the measured ones find it installed.
    std::string problem;
    if (!measureOnce(display, {}, problem))
    {
        std::fprintf(stderr, "the first start failed within %d ms: %s\n", timeoutMs, problem.c_str());
        return 1;
    }
    const struct
    {
        const char* name;
        std::vector<std::string> arguments;
    } cases[] = {
        {"factory preset installed", {}},
        {"full library on the command line", {libraryFile.getFullPathName().toStdString()}},
    };
    for (const auto& c : cases)
    {
        std::vector<Measurement> runs;
        for (int i = 0; i < runsPerCase; ++i)
        {
            const auto run = measureOnce(display, c.arguments, problem);
            if (!run)
            {
                std::fprintf(stderr, "%s: the window was not painted within %d ms: %s\n", c.name, timeoutMs,
                             problem.c_str());
                return 1;
            }
            runs.push_back(*run);
        }
        report(c.name, runs);
    }
    XCloseDisplay(display);
    return 0;
}
