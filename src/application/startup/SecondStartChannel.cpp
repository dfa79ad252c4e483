/*
 * Passes a later start's command line to the running instance over a Unix-domain stream socket in
 * a folder private to the user. listen refuses when another instance answers, removes a left-over
 * socket file, binds, and starts a thread that polls the socket and a wake pipe. Each same-user
 * connection is read up to its terminator, queued under queueLock, acknowledged, and handed to
 * receiver on the message thread. handOver is the sending side and reports whether the
 * acknowledgement came back.
 */
#include "application/startup/SecondStartChannel.h"

#include "application/startup/CommandLineProcessor.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace solmira::application
{
namespace
{
constexpr const char* socketName = "solmira-sound-librarian.socket";
// A command line longer than this is not one a desktop would pass.
constexpr size_t maxCommandLineBytes = 64 * 1024;
// How long either side waits for the other before it gives up on the connection.
constexpr int exchangeTimeoutMs = 2000;
// serve sends back this one byte after queuing a line; handOver takes only this byte as success.
constexpr char acknowledgement = 'k';
// Ends every command line, so that a connection that sends nothing (another instance looking
// whether this one lives) is not taken for a start without arguments.
constexpr char terminator = '\0';

bool toAddress(const juce::File& file, sockaddr_un& address)
{
    const auto path = file.getFullPathName().toStdString();
    // The path must fit sun_path together with its closing zero, so a path of sizeof(sun_path)
    // bytes or more is refused.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool waitFor(int descriptor, short events)
{
    pollfd entry{descriptor, events, 0};
    return ::poll(&entry, 1, exchangeTimeoutMs) == 1 && (entry.revents & events) != 0;
}

int connectTo(const juce::File& file)
{
    sockaddr_un address;
    if (!toAddress(file, address))
        return -1;
    const auto descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return -1;
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool isSameUser(int connection)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    // SO_PEERCRED gives the connecting process's credentials, so a connection counts only when its
    // user id matches this process's.
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.uid == ::getuid();
}

// A folder only this user can enter; refused when it is someone else's or open to others.
bool isPrivateFolder(const juce::File& folder)
{
    struct stat status;
    // lstat does not follow a symbolic link, so a link fails S_ISDIR; mode & 077 requires that
    // group and others have no permissions.
    return ::lstat(folder.getFullPathName().toRawUTF8(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}
} // namespace

juce::File SecondStartChannel::defaultSocketFile()
{
    const auto runtime = juce::SystemStats::getEnvironmentVariable("XDG_RUNTIME_DIR", {});
    if (runtime.isNotEmpty() && isPrivateFolder(juce::File(runtime)))
        return juce::File(runtime).getChildFile(socketName);

    const auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory)
                            .getChildFile("solmira-" + juce::String((int) ::getuid()));
    ::mkdir(folder.getFullPathName().toRawUTF8(), 0700);
    return isPrivateFolder(folder) ? folder.getChildFile(socketName) : juce::File();
}

bool SecondStartChannel::handOver(const juce::String& commandLine, const juce::File& file)
{
    const auto connection = connectTo(file);
    if (connection < 0)
        return false;

    // Cut to maxCommandLineBytes - 1 bytes so that, with the terminator, at most
    // maxCommandLineBytes are sent, which serve accepts.
    const auto bytes = commandLine.toStdString().substr(0, maxCommandLineBytes - 1) + terminator;
    bool sent = true;
    // send may write only part, so the loop goes on from done until all bytes are out or a send
    // returns 0 or less.
    for (size_t done = 0; sent && done < bytes.size();)
    {
        const auto written = ::send(connection, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        sent = written > 0;
        done += written > 0 ? (size_t) written : 0;
    }
    ::shutdown(connection, SHUT_WR);
    char answer = 0;
    const auto taken =
        sent && waitFor(connection, POLLIN) && ::recv(connection, &answer, 1, 0) == 1 && answer == acknowledgement;
    ::close(connection);
    return taken;
}

juce::String SecondStartChannel::withAbsolutePaths(const juce::String& commandLine, const juce::File& workingDirectory)
{
    juce::StringArray arguments;
    for (const auto& argument : CommandLineProcessor::splitArguments(commandLine))
    {
        // Options stay as they are; other arguments become absolute against workingDirectory,
        // since the receiver resolves paths against its own directory. Quoting lets splitArguments
        // read a path with blanks back as one argument.
        const auto path =
            argument.startsWith("-") ? argument : workingDirectory.getChildFile(argument).getFullPathName();
        arguments.add(path.quoted());
    }
    return arguments.joinIntoString(" ");
}

SecondStartChannel::SecondStartChannel(Receiver receiverToCall)
    : juce::Thread("SecondStartChannel")
    , receiver(std::move(receiverToCall))
{
}

SecondStartChannel::~SecondStartChannel()
{
    // wakePipe[1] stays open only after a listen that succeeded and started the thread.
    if (wakePipe[1] >= 0)
    {
        signalThreadShouldExit();
        const char wake = 0;
        // The byte wakes the thread's poll on the pipe, where run returns; stopThread(-1) then
        // waits without a time limit.
        [[maybe_unused]] const auto ignored = ::write(wakePipe[1], &wake, 1);
        stopThread(-1);
    }
    cancelPendingUpdate();
    closeAll();
}

void SecondStartChannel::closeAll()
{
    if (listeningSocket >= 0)
    {
        ::close(listeningSocket);
        ::unlink(socketFile.getFullPathName().toRawUTF8());
    }
    for (auto& end : wakePipe)
        if (end >= 0)
            ::close(end);
    listeningSocket = wakePipe[0] = wakePipe[1] = -1;
}

bool SecondStartChannel::listen(const juce::File& file)
{
    sockaddr_un address;
    if (listeningSocket >= 0 || !toAddress(file, address))
        return false;

    // A socket that nobody answers on was left by an instance that ended: it is replaced.
    if (const auto other = connectTo(file); other >= 0)
    {
        ::close(other);
        // Another instance answered on this file, so the file is left in place and listening
        // fails.
        return false;
    }
    ::unlink(file.getFullPathName().toRawUTF8());

    listeningSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Set before the checks, so closeAll unlinks this path if bind, listen or pipe2 fails after
    // the socket was made.
    socketFile = file;
    if (listeningSocket < 0 ||
        ::bind(listeningSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listeningSocket, 4) != 0 || ::pipe2(wakePipe, O_CLOEXEC) != 0)
    {
        closeAll();
        return false;
    }
    startThread();
    return true;
}

void SecondStartChannel::run()
{
    pollfd entries[2] = {{listeningSocket, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
    while (!threadShouldExit())
    {
        // An interrupted poll is retried; any other poll error ends the thread.
        if (::poll(entries, 2, -1) < 0 && errno != EINTR)
            return;
        // The wake pipe is checked first, so shutting down wins over waiting connections.
        if ((entries[1].revents & POLLIN) != 0)
            return;
        if ((entries[0].revents & POLLIN) == 0)
            continue;
        const auto connection = ::accept4(listeningSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        if (isSameUser(connection))
            serve(connection);
        ::close(connection);
    }
}

void SecondStartChannel::serve(int connection)
{
    std::string bytes;
    char buffer[4096];
    // Reads until the sender closes, a wait exceeds exchangeTimeoutMs, or more than
    // maxCommandLineBytes have arrived.
    while (bytes.size() <= maxCommandLineBytes && waitFor(connection, POLLIN))
    {
        const auto count = ::recv(connection, buffer, sizeof(buffer), 0);
        if (count <= 0)
            break;
        bytes.append(buffer, (size_t) count);
    }
    // Too long, empty or unterminated data gets no acknowledgement, so that sender's handOver
    // returns false.
    if (bytes.size() > maxCommandLineBytes || bytes.empty() || bytes.back() != terminator)
        return;
    bytes.pop_back();
    {
        const std::lock_guard<std::mutex> guard(queueLock);
        received.push_back(juce::String::fromUTF8(bytes.data(), (int) bytes.size()));
    }
    // The acknowledgement follows the queuing, so a true handOver means the line was queued.
    triggerAsyncUpdate();
    ::send(connection, &acknowledgement, 1, MSG_NOSIGNAL);
}

void SecondStartChannel::handleAsyncUpdate()
{
    std::deque<juce::String> commandLines;
    {
        const std::lock_guard<std::mutex> guard(queueLock);
        // Swapping empties the queue under the lock, so receiver runs unlocked while the thread
        // may queue more.
        commandLines.swap(received);
    }
    for (const auto& commandLine : commandLines)
        receiver(commandLine);
}
} // namespace solmira::application
