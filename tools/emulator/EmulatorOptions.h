#pragma once

#include "midi/emulator/EmulatorFault.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/** The command line of solmira-emulator. */
struct EmulatorOptions
{
    /** Which MIDI service carries the virtual ports. */
    enum class Service
    {
        automatic, ///< JACK when a server runs, else the ALSA sequencer
        jack,
        alsa
    };

    /** A fault to arm: on one exchange (from 1) or on every one (midi::EmulatorFaults::everyExchange). */
    struct Fault
    {
        solmira::midi::EmulatorFault fault;
        int exchange;
    };

    Service service = Service::automatic;
    juce::String portName = "solmira emulator";
    /** The global channel, 0 to 15 (shown to users as 1 to 16). */
    int channel = 0;
    /** Loaded at start when it exists, saved on exit. */
    std::optional<juce::File> library;
    /** Start with the factory preset's programs instead of the initial ones (a library that exists
        is loaded over them). */
    bool factoryPrograms = false;
    bool playNotes = false;
    bool verbose = false;
    bool help = false;
    int lateMs = 1000;
    std::vector<Fault> faults;

    /** Parses the arguments after the program name; on failure returns false and sets error. */
    bool parse(const juce::StringArray& arguments, juce::String& error);

    /** The text of --help. */
    static juce::String getHelpText();
};
