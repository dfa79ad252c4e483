// solmira-cli's transfer commands run again and again against solmira-emulator over a JACK server
// of the test's own: every run must end within two seconds of its last sign of life (its last line,
// or its file arriving in place). A run that falls silent for that long has the stacks of all its
// threads printed (gdb), so that a hang that comes once in hundreds of runs shows where it stops; a
// run that crashes leaves a core file (where the system writes them to the working folder), whose
// crashing thread's stack is printed and also written to crashReportName, which scripts/test prints
// last, where a log's tail shows it.
//     SOLMIRA_STRESS_RUNS   runs of each command (default: defaultRuns)
// Run it with no other JACK server on the machine: the servers share libjack's registry, and while a
// second one was busy, 14 runs in 1,000 failed, most of them opening a client ("JACK server not
// running?"); alone, the same 1,000 runs had none.

#include "data/library/LibraryData.h"
#include "file/container/LibraryFileWriter.h"
#include "support/ChildProcess.h"
#include "support/JackEmulatorRig.h"
#include "support/TemporaryFolder.h"
#include "support/TestLibraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int defaultRuns = 60;
/** The longest a run may take from its last sign of life to its end. */
constexpr int slowExitMs = 2000;
/** How long a run that fell silent is still waited for before it counts as hung and is killed. */
constexpr int hangGuardMs = 30000;
/** Where the crashes of this run are reported once more, in the working folder. */
constexpr const char* crashReportName = "stress-crashes.txt";
/** Failed runs whose output is printed in full; the rest are only counted. */
constexpr int reportedFailures = 5;

int runsPerCommand()
{
    const auto* text = std::getenv("SOLMIRA_STRESS_RUNS");
    const auto runs = text != nullptr ? std::atoi(text) : defaultRuns;
    return runs > 0 ? runs : defaultRuns;
}

/** What command prints, its lines that gdb gives a thread's or a frame's stack with. */
std::string stackLinesOf(const std::string& command)
{
    std::string stacks;
    if (auto* pipe = popen((command + " 2>&1 | grep -E '^(Thread|#)'").c_str(), "r"))
    {
        std::array<char, 4096> buffer{};
        while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
            stacks += buffer.data();
        pclose(pipe);
    }
    return stacks;
}

/** The stacks of every thread of process pid, as gdb prints them. */
std::string stacksOf(int pid)
{
    const auto stacks = stackLinesOf("timeout 60 gdb -p " + std::to_string(pid) + " -batch -ex 'thread apply all bt'");
    return stacks.empty() ? "(no stacks: is gdb installed?)\n" : stacks;
}

/** The stack of the crashing thread of a run of the tool, read from its core file, which is then
    removed; a note instead when the system wrote none here. */
std::string stackOfCrash(int pid)
{
    for (const auto& name : {"core." + std::to_string(pid), std::string("core")})
    {
        const auto core = juce::File::getCurrentWorkingDirectory().getChildFile(name);
        if (!core.existsAsFile())
            continue;
        const auto stack = stackLinesOf("timeout 120 gdb -batch -ex 'bt 24' " + std::string(SOLMIRA_CLI_PATH) + " " +
                                        core.getFullPathName().toStdString());
        core.deleteFile();
        return stack;
    }
    return "(no core file in " + juce::File::getCurrentWorkingDirectory().getFullPathName().toStdString() + ")\n";
}

/** One command line of the tool, run with the instrument's ports found by a search or named. */
struct TransferCommand
{
    const char* name;
    std::vector<std::string> words;
    /** The file the command writes, empty for none. Its arrival in place is the command's last sign
        of life when that comes after its last line: receiving a scale prints no progress at all. */
    std::string output;
};

/** When the file at path was last put in place (renamed over the old one), on the steady clock; the
    clock's epoch when there is no such file. */
Clock::time_point lastPutInPlace(const std::string& path)
{
    struct stat status
    {
    };
    if (path.empty() || stat(path.c_str(), &status) != 0)
        return {};
    const auto changed =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(status.st_ctim.tv_sec) + std::chrono::nanoseconds(status.st_ctim.tv_nsec)));
    return Clock::now() - (std::chrono::system_clock::now() - changed);
}

class TransferExitStressTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!solmira::test::JackTestServer::isInstalled())
            GTEST_SKIP() << "jackd is not installed (scripts/install-deps installs jackd2)";
        // The runs inherit it: a crash leaves a core file to read the stacks from.
        const rlimit cores{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_CORE, &cores);
        crashReport().deleteFile();
        auto library = solmira::test::namedLibrary("Stress ");
        ASSERT_EQ(solmira::file::LibraryFileWriter(*library).write(file("emulated.smralib")),
                  solmira::file::WriteError::noError);
        ASSERT_EQ(solmira::file::LibraryFileWriter(*library).write(file("sent.smralib")),
                  solmira::file::WriteError::noError);
        rig = std::make_unique<solmira::test::JackEmulatorRig>(
            std::vector<std::string>{"--library", path("emulated.smralib")});
        ASSERT_EQ(rig->getProblem(), "");
    }

    void TearDown() override { rig.reset(); }

    static juce::File crashReport() { return juce::File::getCurrentWorkingDirectory().getChildFile(crashReportName); }

    juce::File file(const char* name) const { return folder.getFolder().getChildFile(name); }
    std::string path(const char* name) const { return file(name).getFullPathName().toStdString(); }

    solmira::test::TemporaryFolder folder;
    std::unique_ptr<solmira::test::JackEmulatorRig> rig;
};

TEST_F(TransferExitStressTest, EveryTransferCommandEndsWithinTwoSecondsOfItsLastMessage)
{
    const std::vector<TransferCommand> commands{
        {"receive library", {"receive", "library", "-o", path("library.smralib")}, path("library.smralib")},
        {"receive tuning scale",
         {"receive", "tuning", "scale", "3", "-o", path("scale.smratuns")},
         path("scale.smratuns")},
        {"receive tuning octave",
         {"receive", "tuning", "octave", "4", "-o", path("octave.smratuno")},
         path("octave.smratuno")},
        {"receive programs",
         {"receive", "programs", "1-10,25", "-o", path("programs.smralib")},
         path("programs.smralib")},
        {"send programs", {"send", "programs", path("sent.smralib"), "1-10", "--yes"}, {}},
    };
    // Half the runs search for the instrument, as a user's script does; the others name its ports.
    const std::vector<std::string> namedPorts{"--in", "solmira emulator:out", "--out", "solmira emulator:in"};
    const auto runs = runsPerCommand();

    int slowExits = 0;
    for (const auto& command : commands)
    {
        int slow = 0;
        int failed = 0;
        auto slowest = Clock::duration::zero();
        for (int run = 0; run < runs; ++run)
        {
            auto words = command.words;
            if (run % 2 == 1)
                words.insert(words.end(), namedPorts.begin(), namedPorts.end());
            solmira::test::ChildProcess cli(SOLMIRA_CLI_PATH, words);
            const auto pid = cli.getPid();
            auto exitCode = cli.waitForExitOrSilence(slowExitMs);
            std::string stacks;
            if (cli.getPid() > 0)
            {
                stacks = stacksOf(cli.getPid());
                exitCode = cli.waitForExit(hangGuardMs);
            }
            const auto hung = cli.getPid() > 0;
            const auto lastSign = std::max(cli.getLastOutputTime(), lastPutInPlace(command.output));
            const auto exitDelay =
                hung ? Clock::duration(std::chrono::milliseconds(hangGuardMs)) : cli.getExitTime() - lastSign;
            slowest = std::max(slowest, exitDelay);
            if (hung || exitDelay > std::chrono::milliseconds(slowExitMs))
            {
                ++slow;
                std::cout << command.name << ", run " << run + 1 << ": "
                          << (hung ? "still running after its guard time"
                                   : "ended " +
                                         std::to_string(
                                             std::chrono::duration_cast<std::chrono::milliseconds>(exitDelay).count()) +
                                         " ms after its last message")
                          << "\n--- output ---\n"
                          << cli.getOutput() << "--- stacks when it had been silent for " << slowExitMs << " ms ---\n"
                          << stacks << std::flush;
            }
            if (exitCode != 0 && ++failed <= reportedFailures)
            {
                const auto ending = cli.getEndingSignal() != 0
                                        ? "ended by signal " + std::to_string(cli.getEndingSignal())
                                        : "exit code " + std::to_string(exitCode);
                std::cout << command.name << ", run " << run + 1 << ": " << ending << "\n" << cli.getOutput();
                if (cli.getEndingSignal() != 0)
                {
                    const auto report = command.name + std::string(", run ") + std::to_string(run + 1) + ", " + ending +
                                        ":\n" + stackOfCrash(pid);
                    std::cout << report;
                    crashReport().appendText(report);
                }
            }
        }
        std::cout << command.name << ": " << runs << " runs, " << slow << " ended later than " << slowExitMs
                  << " ms after their last message, " << failed << " failed; slowest end "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count()
                  << " ms after the last message" << std::endl;
        // A crash at exit is an exit code a script takes for a failed transfer: none is allowed.
        EXPECT_EQ(failed, 0) << command.name;
        slowExits += slow;
    }
    EXPECT_EQ(slowExits, 0);
}
} // namespace
