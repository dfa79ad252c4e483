#include "JackTestServer.h"

#include "midi/port/JackMidiClient.h"

#include <jack/jack.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace solmira::test
{
namespace
{
const char* const serverVariable = "JACK_DEFAULT_SERVER";
constexpr std::chrono::seconds startGuard{10};
constexpr std::chrono::milliseconds startPollInterval{50};
constexpr int stopGuardMs = 5000;

std::string makeUniqueName()
{
    static int serial = 0;
    return "solmira-test-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
}

/** Waits up to timeoutMs for the child to end; true when it ended with exit code 0. When it does
    not end in time it is killed, and false is returned. */
bool endedCleanly(pid_t pid, int timeoutMs)
{
    const int processHandle = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (processHandle >= 0)
    {
        pollfd ended{processHandle, POLLIN, 0};
        poll(&ended, 1, timeoutMs);
        close(processHandle);
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
}
} // namespace

bool JackTestServer::isInstalled()
{
    const auto* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size())
    {
        const auto end = std::min(folders.find(':', start), folders.size());
        if (access((folders.substr(start, end - start) + "/jackd").c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

JackTestServer::JackTestServer()
    : name(makeUniqueName())
{
    midi::JackMidiClient::silenceDiagnostics();
    if (const auto* previous = std::getenv(serverVariable))
        previousServer = previous;
    setenv(serverVariable, name.c_str(), 1);

    pid = launch();
    running = pid > 0 && waitUntilAcceptingClients();
}

JackTestServer::~JackTestServer()
{
    stop();
    if (previousServer.has_value())
        setenv(serverVariable, previousServer->c_str(), 1);
    else
        unsetenv(serverVariable);
}

pid_t JackTestServer::launch() const
{
    std::vector<std::string> arguments{"jackd", "-n", name, "--no-realtime", "-S", "-d", "dummy", "-r",
                                       "48000", "-p", "64"};
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const auto parent = getpid();
    const auto child = fork();
    if (child == 0)
    {
        // The server also goes when the test process dies without unwinding (killed, or a
        // broken pipe on its output).
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

bool JackTestServer::waitUntilAcceptingClients() const
{
    const auto deadline = std::chrono::steady_clock::now() + startGuard;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return false;
        jack_status_t status{};
        if (auto* client = jack_client_open("solmira test probe", JackNoStartServer, &status))
        {
            jack_client_close(client);
            return true;
        }
        std::this_thread::sleep_for(startPollInterval);
    }
    return false;
}

void JackTestServer::stop()
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const auto clean = endedCleanly(pid, stopGuardMs);
    pid = -1;
    if (clean || !running)
        return;

    // A server that did not end cleanly (a killed client's broken pipe ends it) leaves its entry in
    // JACK's machine-wide registry of eight servers. A server of the same name reclaims that entry,
    // and stopping it without clients releases it.
    pid = launch();
    if (pid <= 0)
        return;
    waitUntilAcceptingClients();
    kill(pid, SIGTERM);
    endedCleanly(pid, stopGuardMs);
    pid = -1;
}
} // namespace solmira::test
