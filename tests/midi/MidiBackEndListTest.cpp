/*
 * Tests MidiBackEndList, which joins several MIDI services into one device list. Indices run
 * across the services in order, an environment variable picks the service, and a JACK back end
 * with no server must report nothing and start nothing. ScopedEnvironment sets variables for one
 * scope, and FixedBackEnd serves fixed names and records which indices were opened.
 */
#include "midi/port/MidiBackEndList.h"
#include "midi/port/JackMidiBackEnd.h"
#include "midi/port/LoopbackMidiEndpoint.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace
{
/** Sets an environment variable for its lifetime, then restores it. */
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* variableName, const char* value)
        : name(variableName)
    {
        // The old value is copied, since setenv may invalidate the pointer that getenv returned.
        if (const auto* previous = std::getenv(name))
            previousValue = previous;
        setenv(name, value, 1);
    }

    ~ScopedEnvironment()
    {
        if (previousValue.has_value())
            setenv(name, previousValue->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Not owned: the string must outlive the object, as string literals do.
    const char* name;
    std::optional<std::string> previousValue;
};

struct NullReceiver : solmira::midi::MidiBytesReceiver
{
    void midiBytesReceived(const std::uint8_t*, int) override {}
};

/** A service with fixed port names that records which of its indices were opened. */
struct FixedBackEnd : solmira::midi::MidiBackEnd
{
    explicit FixedBackEnd(juce::StringArray portNames)
        : names(std::move(portNames))
    {
    }

    juce::String getServiceName() const override { return "fixed"; }
    juce::StringArray getInputNames() override { return names; }
    juce::StringArray getOutputNames() override { return names; }
    // Records the index this service was handed, which is its own index and not the list's.
    std::unique_ptr<solmira::midi::MidiInputPort> openInput(int index, solmira::midi::MidiBytesReceiver&) override
    {
        opened.push_back(index);
        return std::make_unique<solmira::midi::MidiInputPort>();
    }
    std::unique_ptr<solmira::midi::MidiOutputPort> openOutput(int) override { return nullptr; }

    juce::StringArray names;
    std::vector<int> opened;
};

TEST(MidiBackEndListTest, IndicesRunThroughTheBackEndsInTurn)
{
    auto alsa = std::make_shared<FixedBackEnd>(juce::StringArray{"a0", "a1"});
    auto jack = std::make_shared<FixedBackEnd>(juce::StringArray{"j0"});
    // alsa supplies list indices 0 and 1, and jack supplies index 2, which it sees as its own 0.
    solmira::midi::MidiBackEndList list({alsa, jack});
    NullReceiver receiver;

    EXPECT_EQ(list.getInputNames(), juce::StringArray({"a0", "a1", "j0"}));
    EXPECT_NE(list.openInput(2, receiver), nullptr);
    EXPECT_NE(list.openInput(1, receiver), nullptr);
    // Indices past the end or below zero are refused without reaching any service, so opened stays
    // as checked below.
    EXPECT_EQ(list.openInput(3, receiver), nullptr);
    EXPECT_EQ(list.openInput(-1, receiver), nullptr);
    EXPECT_EQ(alsa->opened, std::vector<int>{1});
    EXPECT_EQ(jack->opened, std::vector<int>{0});
}

TEST(MidiBackEndListTest, EnvironmentChoosesTheService)
{
    // A server name nobody runs: a JACK server of the developer's own must not show up.
    ScopedEnvironment noServer("JACK_DEFAULT_SERVER", "solmira-no-such-server");
    solmira::midi::LoopbackMidiEndpoint device("Loopback Device");
    const juce::StringArray onlyTheDevice{"Loopback Device"};
    const struct
    {
        const char* selection;
        bool listsTheDevice;
    } cases[]{{"loopback", true}, {"LoopBack", true}, {"jack", false}, {"alsa", false}, {"winmm", false}};

    // One list serves every case, so it must read SOLMIRA_MIDI_API again on each call.
    solmira::midi::MidiBackEndList list;
    NullReceiver receiver;
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.selection);
        // Case does not matter: LoopBack selects the loopback service just as loopback does.
        ScopedEnvironment selection("SOLMIRA_MIDI_API", testCase.selection);
        const auto inputs = list.getInputNames();
        const auto outputs = list.getOutputNames();
        if (testCase.listsTheDevice)
        {
            EXPECT_EQ(inputs, onlyTheDevice);
            EXPECT_EQ(outputs, onlyTheDevice);
        }
        else
        {
            EXPECT_FALSE(inputs.contains("Loopback Device"));
            EXPECT_FALSE(outputs.contains("Loopback Device"));
        }
    }
}

TEST(MidiBackEndListTest, NoJackServerMeansNoPortsAndNoServerStarted)
{
    ScopedEnvironment noServer("JACK_DEFAULT_SERVER", "solmira-no-such-server");
    solmira::midi::JackMidiBackEnd jack;
    NullReceiver receiver;
    EXPECT_TRUE(jack.getInputNames().isEmpty());
    EXPECT_TRUE(jack.getOutputNames().isEmpty());
    EXPECT_EQ(jack.openInput(0, receiver), nullptr);
    EXPECT_EQ(jack.openOutput(0), nullptr);
    // A second query still finds no server, which would not hold if the first query had started
    // one.
    EXPECT_TRUE(jack.getInputNames().isEmpty()) << "asking must not have started a server";
}
} // namespace
