#pragma once

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <deque>
#include <functional>
#include <mutex>

namespace solmira::application
{
/** How a second start hands its command line to the running librarian: a UNIX domain socket in the
    user's runtime folder. The running instance listens; a second start connects, sends its command
    line and exits. Only processes of the same user are heard.

    listen() and the destructor belong to the message thread; command lines reach the receiver there.
*/
class SecondStartChannel : private juce::Thread, private juce::AsyncUpdater
{
public:
    using Receiver = std::function<void(const juce::String& commandLine)>;

    /** "solmira-sound-librarian.socket" in $XDG_RUNTIME_DIR, or else in a folder of the user's own
        (mode 0700) in the temporary folder. */
    static juce::File defaultSocketFile();

    /** Sends commandLine to the instance listening at socketFile; true when it took it, false when
        none listens there. */
    static bool handOver(const juce::String& commandLine, const juce::File& socketFile);

    /** commandLine with every argument that names a file made absolute against workingDirectory,
        so that the running instance, started elsewhere, finds the same files. */
    static juce::String withAbsolutePaths(const juce::String& commandLine, const juce::File& workingDirectory);

    explicit SecondStartChannel(Receiver receiver);
    ~SecondStartChannel() override;

    /** Starts listening at socketFile; a stale socket left by an instance that ended is replaced.
        False when another instance already listens or the socket cannot be made. */
    bool listen(const juce::File& socketFile);

private:
    void run() override;
    void serve(int connection);
    void handleAsyncUpdate() override;
    void closeAll();

    Receiver receiver;
    juce::File socketFile;
    int listeningSocket = -1;
    int wakePipe[2] = {-1, -1};
    std::mutex queueLock;
    std::deque<juce::String> received;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SecondStartChannel)
};
} // namespace solmira::application
