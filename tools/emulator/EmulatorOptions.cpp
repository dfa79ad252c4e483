/*
 * Parses the emulator's command line into EmulatorOptions and writes its help text. parse walks
 * the words once: flags set a field, and options with a value take the next word and skip it. The
 * fault options are looked up in one table that also feeds the help text, and each one appends a
 * fault and its exchange. The first bad word stops parsing with a message in error.
 */
#include "EmulatorOptions.h"

#include "midi/emulator/EmulatorFaults.h"

namespace
{
using solmira::midi::EmulatorFault;

// One fault option: the exact word to match, the fault it arms and its help line.
struct FaultOption
{
    const char* name;
    EmulatorFault fault;
    const char* help;
};

// The order here is the order of the fault lines in the help text.
const FaultOption faultOptions[] = {
    {"--nak-on", EmulatorFault::negativeAcknowledgement, "answer with a negative acknowledgement (0x24)"},
    {"--silent-on", EmulatorFault::silence, "do not answer"},
    {"--late-on", EmulatorFault::lateAnswer, "answer after --late-ms milliseconds"},
    {"--broken-on", EmulatorFault::brokenDump, "send the answer cut to half its length"},
    {"--foreign-maker-on", EmulatorFault::foreignMaker, "answer a device inquiry with another maker"},
    {"--foreign-family-on", EmulatorFault::foreignFamily, "answer a device inquiry with another family code"},
    {"--old-version-on", EmulatorFault::oldSoftwareVersion, "report software version 1.0.12 to a device inquiry"},
    {"--unrelated-on", EmulatorFault::unrelatedMessage, "send another device's message before the answer"},
};

constexpr int channelsShown = 16;
// 600000 ms is ten minutes, the longest --late-ms accepted.
constexpr int longestDelayMs = 600000;

// Accepts only unsigned decimal digits, at most nine of them, so 999999999 is the largest text
// read and getIntValue cannot overflow int. "08" gives 8, while "-1", "+3" and "" are rejected
// before the range check.
std::optional<int> parseNumber(const juce::String& text, int lowest, int highest)
{
    if (text.isEmpty() || !text.containsOnly("0123456789") || text.length() > 9)
        return std::nullopt;
    const auto value = text.getIntValue();
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}
} // namespace

bool EmulatorOptions::parse(const juce::StringArray& arguments, juce::String& error)
{
    for (int index = 0; index < arguments.size(); ++index)
    {
        const auto& argument = arguments[index];
        // The next word is taken as the value whatever it looks like, so "--name --jack" names the
        // ports "--jack".
        const auto hasValue = index + 1 < arguments.size();
        const auto value = hasValue ? arguments[index + 1] : juce::String();
        // Writes the message only when the value is missing, so the callers just return false.
        const auto needsValue = [&]
        {
            if (!hasValue)
                error = argument + " needs a value";
            return hasValue;
        };

        // Flags can repeat, and of --jack and --alsa the last one given wins.
        if (argument == "--help" || argument == "-h")
            help = true;
        else if (argument == "--verbose" || argument == "-v")
            verbose = true;
        else if (argument == "--play-notes")
            playNotes = true;
        else if (argument == "--factory-programs")
            factoryPrograms = true;
        else if (argument == "--jack")
            service = Service::jack;
        else if (argument == "--alsa")
            service = Service::alsa;
        else if (argument == "--name")
        {
            if (!needsValue())
                return false;
            if (value.isEmpty())
                return (error = "--name needs a name", false);
            portName = value;
            ++index;
        }
        else if (argument == "--library")
        {
            if (!needsValue())
                return false;
            // A relative path is resolved against the working directory at parse time.
            library = juce::File::getCurrentWorkingDirectory().getChildFile(value);
            ++index;
        }
        else if (argument == "--channel")
        {
            if (!needsValue())
                return false;
            const auto shown = parseNumber(value, 1, channelsShown);
            if (!shown)
                return (error = "--channel takes 1 to 16, not \"" + value + "\"", false);
            // Stored from 0, so "--channel 10" keeps 9.
            channel = *shown - 1;
            ++index;
        }
        else if (argument == "--late-ms")
        {
            if (!needsValue())
                return false;
            const auto delay = parseNumber(value, 0, longestDelayMs);
            if (!delay)
                return (error = "--late-ms takes 0 to 600000, not \"" + value + "\"", false);
            lateMs = *delay;
            ++index;
        }
        else
        {
            // Every other word must be a fault option; an unknown word is reported before any
            // check for a missing value.
            const auto* option = std::find_if(std::begin(faultOptions), std::end(faultOptions),
                                              [&](const FaultOption& candidate) { return argument == candidate.name; });
            if (option == std::end(faultOptions))
                return (error = "unknown option \"" + argument + "\" (see --help)", false);
            if (!needsValue())
                return false;
            // "all" stands for every exchange. A number may reach INT_MAX / 2, though the
            // nine-digit limit already stops it at 999999999.
            const auto exchange = value == "all" ? std::optional<int>(solmira::midi::EmulatorFaults::everyExchange)
                                                 : parseNumber(value, 1, std::numeric_limits<int>::max() / 2);
            if (!exchange)
                return (error = argument + " takes an exchange number from 1 or \"all\", not \"" + value + "\"", false);
            // Each occurrence is appended, so a fault given twice is in the list twice, in
            // command-line order.
            faults.push_back({option->fault, *exchange});
            ++index;
        }
    }
    // Giving no arguments at all is valid and keeps the defaults.
    return true;
}

juce::String EmulatorOptions::getHelpText()
{
    juce::String text;
    text << "Usage: solmira-emulator [options]\n"
         << "\n"
         << "Plays the solmira's side of its system-exclusive protocol on a virtual MIDI input and\n"
         << "output, so that the librarian can be tried and tested without the instrument. It answers\n"
         << "the device search and inquiry, keeps 500 programs, the live sets, six user scales, six\n"
         << "user octaves and the user unit slots, and answers every request and dump.\n"
         << "Stops on Ctrl+C (SIGINT) or SIGTERM.\n"
         << "\n"
         << "Options:\n"
         << "  --jack                ports on the JACK server (the default when one runs)\n"
         << "  --alsa                ports on the ALSA sequencer (the default otherwise)\n"
         << "  --name NAME           name of the ports, on JACK of the client (default \"solmira emulator\")\n"
         << "  --channel N           global MIDI channel, 1 to 16 (default 1)\n"
         << "  --library FILE        load the memory from this library file when it exists, and save\n"
         << "                        the memory to it on exit\n"
         << "  --factory-programs    start with the factory preset's programs instead of the initial\n"
         << "                        ones (a --library file that exists is loaded over them)\n"
         << "  --play-notes          play a slow scale of note-on and note-off messages\n"
         << "  --verbose, -v         log every exchange on one line\n"
         << "  --help, -h            show this text\n"
         << "\n"
         << "Faults (N is the exchange number, counted from 1 over every message answered, or \"all\";\n"
         << "a fault given twice acts on the later N only):\n";
    // Padding the name and " N" to 22 columns lines the help up with the other options, whose text
    // starts 24 characters in: "--nak-on N" is 10 characters, followed by 12 spaces.
    for (const auto& option : faultOptions)
        text << "  " << (juce::String(option.name) + " N").paddedRight(' ', 22) << option.help << "\n";
    text << "  --late-ms MS           delay of --late-on, in milliseconds (default 1000)\n"
         << "\n"
         << "On exit it prints how often each armed fault acted.\n";
    return text;
}
