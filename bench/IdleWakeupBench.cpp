// Wake-ups of the idle librarian: the program is started under an X server (xvfb-run) with its own
// settings folder and a full library named on the command line, and once its window is painted and
// start-up has settled, the context switches of every thread are counted over 20 s. Each one is a
// thread woken from sleep (or pre-empted), so this is what an idle window costs a laptop's battery.
// Fails, with the figures, above 5 wake-ups a second in total.
#include "PaintedLibrarian.h"

#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <map>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;
using namespace solmira::bench;
constexpr int startTimeoutMs = 20000;
/** After the first paint: the deferred start-up work (device search, preset list) ends within this. */
constexpr int settleSeconds = 5;
constexpr int countedSeconds = 20;
constexpr double allowedPerSecond = 5.0;

struct ThreadCount
{
    std::string name;
    long switches = 0;
};

/** The voluntary and involuntary context switches of each thread of pid, by thread id. */
std::map<std::string, ThreadCount> countSwitches(pid_t pid)
{
    std::map<std::string, ThreadCount> counts;
    const auto tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = ::opendir(tasks.c_str());
    if (folder == nullptr)
        return counts;
    while (const auto* entry = ::readdir(folder))
    {
        const std::string id = entry->d_name;
        if (id == "." || id == "..")
            continue;
        ThreadCount count;
        std::ifstream comm(tasks + "/" + id + "/comm");
        std::getline(comm, count.name);
        std::ifstream status(tasks + "/" + id + "/status");
        for (std::string line; std::getline(status, line);)
        {
            long value = 0;
            if (std::sscanf(line.c_str(), "voluntary_ctxt_switches: %ld", &value) == 1 ||
                std::sscanf(line.c_str(), "nonvoluntary_ctxt_switches: %ld", &value) == 1)
                count.switches += value;
        }
        counts[id] = count;
    }
    ::closedir(folder);
    return counts;
}
} // namespace

int main()
{
    Display* display = openDisplay();
    solmira::test::TemporaryFolder folder;
    const auto libraryFile = display != nullptr ? prepareFullLibrary(folder.getFolder()) : std::nullopt;
    if (!libraryFile)
        return 1;

    watchMappedWindows(display);
    solmira::test::ChildProcess librarian(SOLMIRA_LIBRARIAN_PATH, {libraryFile->getFullPathName().toStdString()});
    std::string problem;
    if (!waitForPaintedWindow(display, Clock::now() + std::chrono::milliseconds(startTimeoutMs), problem))
    {
        librarian.stop(10000);
        std::fprintf(stderr, "the librarian did not start within %d ms: %s; its output: %s\n", startTimeoutMs,
                     problem.c_str(), librarian.getOutput().c_str());
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(settleSeconds));

    const auto before = countSwitches(librarian.getPid());
    std::this_thread::sleep_for(std::chrono::seconds(countedSeconds));
    const auto after = countSwitches(librarian.getPid());
    if (librarian.stop(10000) != 0 || after.empty())
    {
        std::fprintf(stderr, "the librarian ended during the count or did not quit cleanly; its output: %s\n",
                     librarian.getOutput().c_str());
        return 1;
    }
    XCloseDisplay(display);

    std::printf("wake-ups of the idle librarian with a full library, over %d s:\n", countedSeconds);
    double total = 0.0;
    for (const auto& [id, count] : after)
    {
        const auto started = before.find(id);
        const auto perSecond =
            (double) (count.switches - (started != before.end() ? started->second.switches : 0)) / countedSeconds;
        total += perSecond;
        std::printf("  thread %-8s %-28s %8.2f /s\n", id.c_str(), count.name.c_str(), perSecond);
    }
    std::printf("  total %45.2f /s (allowed %.0f)\n", total, allowedPerSecond);
    std::fflush(stdout);
    if (total > allowedPerSecond)
    {
        std::fprintf(stderr, "FAILED: the idle librarian wakes %.1f times a second, more than %.0f\n", total,
                     allowedPerSecond);
        return 1;
    }
    return 0;
}
