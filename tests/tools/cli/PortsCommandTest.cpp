/*
 * Runs the ports command while two loopback devices exist, and checks both its plain listing and
 * its --json output. Each device is listed under inputs and under outputs, with its index, its
 * name and loopback as its service.
 */
#include "CliApplication.h"
#include "ExitCode.h"
#include "midi/port/LoopbackMidiEndpoint.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
using namespace solmira::cli;

TEST(PortsCommandTest, ListsEachLoopbackDeviceAsInputAndOutputWithIndexAndService)
{
    // Both endpoints live through the whole loop so each run sees them; the expected text puts
    // Device A at index 0 and Device B at 1.
    const solmira::midi::LoopbackMidiEndpoint first("Device A"), second("Device B");

    struct Case
    {
        const char* flag;
        const char* expected;
    };
    const Case cases[] = {
        {"", "inputs:\n    0  Device A (loopback)\n    1  Device B (loopback)\n"
             "outputs:\n    0  Device A (loopback)\n    1  Device B (loopback)\n"},
        {"--json", "{\"inputs\": [{\"index\": 0, \"name\": \"Device A\", \"service\": \"loopback\"}, "
                   "{\"index\": 1, \"name\": \"Device B\", \"service\": \"loopback\"}], "
                   "\"outputs\": [{\"index\": 0, \"name\": \"Device A\", \"service\": \"loopback\"}, "
                   "{\"index\": 1, \"name\": \"Device B\", \"service\": \"loopback\"}]}\n"},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.flag);
        std::ostringstream out, err;
        juce::StringArray words{"ports"};
        // An empty flag stands for the plain run, which passes only the word ports.
        if (*testCase.flag != 0)
            words.add(testCase.flag);
        EXPECT_EQ(CliApplication::run(words, Console(out, err)), exitSuccess) << err.str();
        // JSON output is parsed and written again on one line with juce::JSON::toString, so the
        // check does not depend on the command's own spacing; plain output is compared exactly as
        // printed.
        const auto printed = words.contains("--json") ? juce::JSON::toString(juce::JSON::parse(out.str()), true) + "\n"
                                                      : juce::String(out.str());
        EXPECT_EQ(printed, testCase.expected);
    }
}
} // namespace
