#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace solmira_test
{
/** A program run by the test as a child process: real argv, standard input from /dev/null,
    standard output and error read by the test through one pipe. The destructor kills it if it
    still runs, and the child dies with the test process. */
class ChildProcess
{
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~ChildProcess();

    /** Reads the output until text appeared; false when the program ended or timeoutMs passed. */
    bool waitForOutput(const std::string& text, int timeoutMs);

    /** Sends SIGINT, as Ctrl+C in a terminal does, and returns at once. */
    void interrupt();

    /** Sends SIGTERM and waits up to timeoutMs; the exit code, or -1 when it did not exit by itself. */
    int stop(int timeoutMs);

    /** Waits up to timeoutMs for the program to end by itself, reading its output meanwhile so that
        a full pipe never holds it; the exit code, or -1. */
    int waitForExit(int timeoutMs);

    const std::string& getOutput() const noexcept { return output; }

    /** The process id while the program runs, -1 once it has been waited for. */
    pid_t getPid() const noexcept { return pid; }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

private:
    void readAvailable(int timeoutMs);
    void closeOutput();

    pid_t pid = -1;
    int outputPipe = -1;
    std::string output;
};
} // namespace solmira_test
