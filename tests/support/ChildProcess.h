#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace solmira::test
{
/** A program run by the test as a child process: real argv, standard input from /dev/null,
    standard output and error read by the test through one pipe. The destructor kills it if it
    still runs, and the child dies with the test process. */
class ChildProcess
{
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~ChildProcess();

    /** Reads the output until text appeared count times; false when the program ended or timeoutMs
        passed. */
    bool waitForOutput(const std::string& text, int timeoutMs, int count = 1);

    /** Sends SIGINT, as Ctrl+C in a terminal does, and returns at once. */
    void interrupt();

    /** Sends SIGTERM and waits up to timeoutMs; the exit code, or -1 when it did not exit by itself. */
    int stop(int timeoutMs);

    /** Waits up to timeoutMs for the program to end by itself, reading its output meanwhile so that
        a full pipe never holds it; the exit code, or -1. */
    int waitForExit(int timeoutMs);

    /** As waitForExit(), but gives up once the program has printed nothing for silenceMs (counted
        from its start before its first output); the exit code, or -1 while it still runs. */
    int waitForExitOrSilence(int silenceMs);

    /** When the test last read output of the program (its start before any output), and when it saw
        the program end; both on std::chrono::steady_clock. */
    std::chrono::steady_clock::time_point getLastOutputTime() const noexcept { return lastOutputTime; }
    std::chrono::steady_clock::time_point getExitTime() const noexcept { return exitTime; }

    /** The signal that ended the program (SIGSEGV for a crash), 0 when it exited by itself or still runs. */
    int getEndingSignal() const noexcept { return endingSignal; }

    const std::string& getOutput() const noexcept { return output; }

    /** The process id while the program runs, -1 once it has been waited for. */
    pid_t getPid() const noexcept { return pid; }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

private:
    /** Reads output until the program ends or deadline() passes; deadline is asked again after each read. */
    int waitForExitUntil(const std::function<std::chrono::steady_clock::time_point()>& deadline, int drainTimeoutMs);
    void readAvailable(int timeoutMs);
    void closeOutput();

    pid_t pid = -1;
    int outputPipe = -1;
    std::string output;
    std::chrono::steady_clock::time_point lastOutputTime = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point exitTime;
    int endingSignal = 0;
};
} // namespace solmira::test
