/*
 * Runs a program as a forked child with standard input on /dev/null and standard output and error
 * merged into one pipe, and collects everything the test reads into output. Waits poll the pipe
 * and, for the end of the program, a pidfd of the child. Each read that returns data moves
 * lastOutputTime, which the silence deadline counts from. Once the child is reaped, pid becomes -1
 * and the pipe is drained until end of file, and later stop and exit waits return -1.
 */
#include "ChildProcess.h"

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace solmira::test
{
namespace
{
using Clock = std::chrono::steady_clock;

int millisecondsUntil(Clock::time_point deadline)
{
    // Clamped at 0 so poll never gets a negative timeout, which would block forever: a deadline
    // passed by 3 ms gives 0, a poll that returns at once.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}
} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    // If the pipe cannot be made, pid and outputPipe stay -1, so every later call returns at once.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // argv points into the strings of all, which must outlive execv.
    std::vector<char*> argv;
    for (auto& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const auto parent = getpid();
    pid = fork();
    if (pid == 0)
    {
        // The child goes with the test process even when that dies without unwinding: an
        // orphan would hold the test's output open and keep the test runner waiting.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl took effect has left this child reparented, so the death
        // signal would never come.
        if (getppid() != parent)
            _exit(1);
        // Nobody answers a question: the program sees no terminal, as in a script.
        const int nothing = open("/dev/null", O_RDONLY);
        dup2(nothing, STDIN_FILENO);
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        // execv does not search PATH, so program must be a path; 127 follows the shell's code for
        // a program that could not run.
        execv(argv[0], argv.data());
        _exit(127);
    }
    // Without closing the parent's write end, read would never see end of file after the child
    // ends.
    close(pipeEnds[1]);
    outputPipe = pipeEnds[0];
}

ChildProcess::~ChildProcess()
{
    if (pid > 0)
    {
        // Reaping after the kill leaves no zombie behind.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    closeOutput();
}

void ChildProcess::closeOutput()
{
    if (outputPipe >= 0)
        close(outputPipe);
    outputPipe = -1;
}

void ChildProcess::readAvailable(int timeoutMs)
{
    pollfd readable{outputPipe, POLLIN, 0};
    // A timeout or poll error closes the pipe, ending all further reading, as end of file does.
    if (poll(&readable, 1, timeoutMs) <= 0)
    {
        closeOutput();
        return;
    }
    char buffer[4096];
    const auto count = read(outputPipe, buffer, sizeof(buffer));
    if (count > 0)
    {
        output.append(buffer, static_cast<std::size_t>(count));
        lastOutputTime = Clock::now();
    }
    else
        closeOutput();
}

bool ChildProcess::waitForOutput(const std::string& text, int timeoutMs, int count)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const auto occurrences = [&]
    {
        int found = 0;
        // The search restarts one past each match, so overlapping matches count: "aa" in "aaa"
        // counts 2.
        for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
            ++found;
        return found;
    };
    while (occurrences() < count)
    {
        // A closed pipe can bring no more output, so waiting longer is useless.
        if (outputPipe < 0 || Clock::now() >= deadline)
            return false;
        readAvailable(millisecondsUntil(deadline));
    }
    return true;
}

void ChildProcess::interrupt()
{
    if (pid > 0)
        kill(pid, SIGINT);
}

int ChildProcess::stop(int timeoutMs)
{
    if (pid <= 0)
        return -1;
    kill(pid, SIGTERM);
    return waitForExit(timeoutMs);
}

int ChildProcess::waitForExit(int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    return waitForExitUntil([deadline] { return deadline; }, timeoutMs);
}

int ChildProcess::waitForExitOrSilence(int silenceMs)
{
    // The deadline is asked again on each turn, so each read that brings output pushes it back.
    return waitForExitUntil([this, silenceMs] { return lastOutputTime + std::chrono::milliseconds(silenceMs); },
                            silenceMs);
}

int ChildProcess::waitForExitUntil(const std::function<Clock::time_point()>& deadline, int drainTimeoutMs)
{
    if (pid <= 0)
        return -1;
    // The pidfd becomes readable when the child ends; if it cannot be opened, waitpid below checks
    // only once, without waiting.
    const int processHandle = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    while (processHandle >= 0)
    {
        // poll skips the pipe's entry once the pipe is closed (descriptor -1).
        pollfd events[2]{{processHandle, POLLIN, 0}, {outputPipe, POLLIN, 0}};
        // Stops on a timeout, a poll error or any event on the pidfd; otherwise the pipe has data,
        // read without waiting.
        if (poll(events, 2, millisecondsUntil(deadline())) <= 0 || events[0].revents != 0)
            break;
        readAvailable(0);
    }
    if (processHandle >= 0)
        close(processHandle);

    int status = 0;
    // A child still running returns -1 and keeps pid, so a later wait can reap it.
    if (waitpid(pid, &status, WNOHANG) != pid)
        return -1;
    exitTime = Clock::now();
    endingSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    pid = -1;
    // Draining after the end makes output complete; each read waits up to drainTimeoutMs.
    while (outputPipe >= 0)
        readAvailable(drainTimeoutMs);

    // A program ended by a signal gives -1; endingSignal tells which.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace solmira::test
