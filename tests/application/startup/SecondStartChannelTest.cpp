/*
 * Tests SecondStartChannel, which passes a command line from a second start to a running instance
 * over a Unix domain socket file. handOver returns false when no channel listens. A listening
 * channel hands each received line, unchanged, to its callback on the message loop. Only one
 * channel can listen on a path, the socket file goes away with the listening channel, and a file
 * left behind by an ended instance is replaced. withAbsolutePaths quotes each argument and
 * resolves relative names against a given folder.
 */
#include "application/startup/SecondStartChannel.h"
#include "support/TemporaryFolder.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
using solmira::application::SecondStartChannel;

/** Runs the message loop until the channel has delivered count command lines, or gives up. */
void waitForDeliveries(const std::vector<juce::String>& received, size_t count)
{
    // Polls at most 200 times with 10 ms sleeps, about two seconds in all, and stops early once
    // count lines have arrived. Callers then assert the count, so a timeout fails the test instead
    // of hanging it.
    for (int turn = 0; turn < 200 && received.size() < count; ++turn)
    {
        solmira::test::dispatchPendingMessages();
        juce::Thread::sleep(10);
    }
}

TEST(SecondStartChannel, ASecondStartHandsItsCommandLineToTheRunningOne)
{
    solmira::test::TemporaryFolder folder;
    const auto socket = folder.getFolder().getChildFile("librarian.socket");
    EXPECT_FALSE(SecondStartChannel::handOver("a.smralib", socket)) << "nobody listens yet";

    std::vector<juce::String> received;
    {
        // The channel lives only inside this block, so its destruction can be checked after the
        // closing brace.
        SecondStartChannel channel([&](const juce::String& line) { received.push_back(line); });
        ASSERT_TRUE(channel.listen(socket));
        SecondStartChannel other([](const juce::String&) {});
        EXPECT_FALSE(other.listen(socket)) << "one instance listens at a time";

        // The line mixes quotes, a blank, multi-byte UTF-8 characters and an option, to show it
        // arrives byte for byte.
        const juce::String japanese = juce::String::fromUTF8("\"/home/me/\xe9\x9f\xb3\xe8\x89\xb2 1.smralib\" -NS x");
        EXPECT_TRUE(SecondStartChannel::handOver(japanese, socket));
        // An empty line is delivered too, as an empty string, after the first one.
        EXPECT_TRUE(SecondStartChannel::handOver(juce::String(), socket));
        waitForDeliveries(received, 2);
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0], japanese);
        EXPECT_EQ(received[1], juce::String());
    }
    EXPECT_FALSE(socket.exists()) << "the socket goes with the instance";
    EXPECT_FALSE(SecondStartChannel::handOver("a.smralib", socket));
}

TEST(SecondStartChannel, ASocketLeftByAnInstanceThatEndedIsReplaced)
{
    solmira::test::TemporaryFolder folder;
    const auto socket = folder.getFolder().getChildFile("librarian.socket");
    {
        // A socket file nobody accepts on, as a crashed instance leaves it.
        const auto stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, socket.getFullPathName().toRawUTF8());
        // bind alone creates the socket file on disk. Without listen nothing accepts, so
        // connecting fails and handOver returns false.
        ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(stale);
    }
    ASSERT_TRUE(socket.exists());
    EXPECT_FALSE(SecondStartChannel::handOver("a.smralib", socket));

    std::vector<juce::String> received;
    SecondStartChannel channel([&](const juce::String& line) { received.push_back(line); });
    // Listening succeeds even though the stale file is still there.
    ASSERT_TRUE(channel.listen(socket));
    EXPECT_TRUE(SecondStartChannel::handOver("b.smralib", socket));
    waitForDeliveries(received, 1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], "b.smralib");
}

TEST(SecondStartChannel, RelativeFileNamesAreResolvedWhereTheSecondStartRan)
{
    const juce::File here("/home/me/sounds");
    // Relative names are joined to here, an absolute path and the option are kept as they are, and
    // every argument comes back quoted.
    EXPECT_EQ(SecondStartChannel::withAbsolutePaths(R"(a.smralib "my b.smraprog" -NS /abs/c.smrapreset)", here),
              R"("/home/me/sounds/a.smralib" "/home/me/sounds/my b.smraprog" "-NS" "/abs/c.smrapreset")");
}
} // namespace
