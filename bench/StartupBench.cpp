// Start-up of the librarian as a user sees it: from the process start to the first painted main
// window, and the resident memory then. Run under an X server (xvfb-run); the program is started
// with its own settings folder, once with the factory preset installed and once with a full library
// named on the command line.
#include "PaintedLibrarian.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;
using namespace solmira::bench;
constexpr int runsPerCase = 10;
constexpr int timeoutMs = 20000;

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

/** One start until the first painted window; nothing, with what went wrong in problem, when the
    window did not come or was not painted in time. */
std::optional<Measurement> measureOnce(Display* display, const std::vector<std::string>& arguments,
                                       std::string& problem)
{
    watchMappedWindows(display);
    const auto start = Clock::now();
    solmira::test::ChildProcess librarian(SOLMIRA_LIBRARIAN_PATH, arguments);
    if (!waitForPaintedWindow(display, start + std::chrono::milliseconds(timeoutMs), problem))
    {
        librarian.stop(10000);
        problem += "; its output: " + librarian.getOutput();
        return std::nullopt;
    }
    Measurement measurement;
    measurement.firstPaintMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    measurement.residentKb = residentKilobytes(librarian.getPid());
    librarian.stop(10000);
    return measurement;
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
    Display* display = openDisplay();
    solmira::test::TemporaryFolder folder;
    const auto libraryFile = display != nullptr ? prepareFullLibrary(folder.getFolder()) : std::nullopt;
    if (!libraryFile)
        return 1;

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
        {"full library on the command line", {libraryFile->getFullPathName().toStdString()}},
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
