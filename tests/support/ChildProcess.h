#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace solmira_test
{
/** solmira-emulator of this build, started with the given arguments, its standard output read by
    the test. The destructor kills it if it still runs. */
class EmulatorProcess
{
public:
    explicit EmulatorProcess(const std::vector<std::string>& arguments);
    ~EmulatorProcess();

    /** Reads standard output until text appeared; false when the program ended or timeoutMs passed. */
    bool waitForOutput(const std::string& text, int timeoutMs);

    /** Sends SIGTERM and waits up to timeoutMs; the exit code, or -1 when it did not exit by itself. */
    int stop(int timeoutMs);

    /** Waits up to timeoutMs for the program to end by itself; the exit code, or -1. */
    int waitForExit(int timeoutMs);

    const std::string& getOutput() const noexcept { return output; }

    EmulatorProcess(const EmulatorProcess&) = delete;
    EmulatorProcess& operator=(const EmulatorProcess&) = delete;

private:
    void readAvailable(int timeoutMs);

    pid_t pid = -1;
    int outputPipe = -1;
    std::string output;
};
} // namespace solmira_test
