/*
 * Entry point of the command line tool. run() parses the words into a CommandLine. A parse error,
 * or no command word, is answered at once: version, full help, or help on the error stream.
 * Otherwise the command is looked up in the `commands` table and either its own help is printed or
 * its run function is called. The table lists each command's name, run function, usage line and
 * summary, and the same table feeds both help texts and the lookup. Each run function returns the
 * process exit code.
 */
#include "CliApplication.h"

#include "CollectionCommand.h"
#include "CommandLine.h"
#include "ConvertCommand.h"
#include "ExtractCommand.h"
#include "InfoCommand.h"
#include "InsertCommand.h"
#include "PortsCommand.h"
#include "ScalaCommand.h"
#include "ScanCommand.h"
#include "TransferCommand.h"
#include "base/ProductVersion.h"

namespace solmira::cli
{
namespace
{
// One row of the command table. `run` returns an exit code. `usage` follows "solmira-cli " in a
// command's help and follows the padded name in the full help. Usage text with several lines
// starts each further line with seven spaces, so those lines align under "usage: ".
struct Command
{
    const char* name;
    int (*run)(const CommandLine&, const Console&);
    const char* usage;
    const char* summary;
};

// The order of this table is the order the full help lists the commands. The "receive" and "send"
// rows point at two functions of one command type.
const Command commands[] = {
    {"info", InfoCommand::run, "info FILE [--json]",
     "What a file holds: a library's 500 programs as the program list shows them, its live sets and\n"
     "tunings; a preset's information and programs; a tuning's notes in note-and-cent form; a unit\n"
     "package's header. --json prints the same as JSON."},
    {"convert", ConvertCommand::run, "convert FILE.smrae_all -o FILE.smralib",
     "An earlier editor's library as a library file (initial live sets and tunings)."},
    {"extract", ExtractCommand::run, "extract FILE program|scale|octave N -o OUTPUT",
     "A program of a library or preset, or a user tuning of a library, into its own file\n"
     "(.smraprog, .smratuns, .smratuno). N is one-based."},
    {"insert", InsertCommand::run, "insert LIBRARY program|scale|octave N FILE [-o OUTPUT]",
     "The first program or tuning of FILE into slot N of the library, saved over LIBRARY\n"
     "or as OUTPUT."},
    {"scala", ScalaCommand::run,
     "scala export LIBRARY scale|octave N -o FILE.scl [--kbm FILE.kbm]\n"
     "       solmira-cli scala import LIBRARY scale|octave N FILE.scl [--kbm FILE.kbm] [-o OUTPUT]",
     "A user tuning of a library to a Scala scale (and keyboard map), or a Scala scale (through a\n"
     "keyboard map) into a user tuning, saved over LIBRARY or as OUTPUT."},
    {"ports", PortsCommand::run, "ports [--json]",
     "The MIDI input and output ports: device index, name and service (alsa, jack, loopback)."},
    {"scan", ScanCommand::run, "scan",
     "Searches every MIDI port pair for the instrument and prints the input and output that lead to it."},
    {"receive", TransferCommand::receive,
     "receive library|programs LIST|tuning scale|octave N -o FILE [--in NAME --out NAME]\n"
     "       solmira-cli receive user-data [--in NAME --out NAME]",
     "The instrument's library, the listed programs (\"1-10,25\", into FILE's library when it exists;\n"
     "one program into a .smraprog FILE) or a user tuning into FILE; user-data lists the units in\n"
     "the instrument's user slots. The ports are --in and --out, else those a search finds."},
    {"send", TransferCommand::send,
     "send library FILE|programs FILE LIST|tuning scale|octave N FILE [--yes] [--in NAME --out NAME]",
     "A library, its listed programs or a tuning file into the instrument's memory, after a\n"
     "confirmation (--yes gives it; without a terminal it is required)."},
    {"collection", CollectionCommand::run,
     "collection add PATH...|search [WORDS] [--category C] [--tag T] [--favourite|--hidden|--all]\n"
     "         [--kind K] [--sort name|category|first-seen|sources] [--descending] [--limit N] [--json]\n"
     "       solmira-cli collection show ID [--json]|tag ID TAG...|untag ID TAG...|mark ID favourite|hidden|none\n"
     "       solmira-cli collection export [WORDS] [filters] -o FILE.smralib|.smrapreset|.smraprog\n"
     "       solmira-cli collection stats|check   [--new]",
     "The sound collection: every sound of the files added (libraries, presets, program files, the\n"
     "earlier editor's libraries; folders recursively) and of the instrument's receptions, each sound\n"
     "once whatever its name. search lists sounds whose texts, tags or file names hold every word;\n"
     "export writes what a search finds (up to 500) into a library or preset, or one sound into a\n"
     "program file; check runs the database's integrity check. A collection that cannot be used\n"
     "is kept beside a new one with --new."},
};

// Linear, case-sensitive search over the table; the first row whose name matches is returned. An
// unknown name gives nullptr, which run() turns into a usage error.
const Command* findCommand(const juce::String& name)
{
    for (const auto& command : commands)
        if (name == command.name)
            return &command;
    return nullptr;
}

void printHelp(std::ostream& out)
{
    out << "usage: solmira-cli COMMAND [OPTIONS] [ARGS]\n"
           "       solmira-cli COMMAND --help\n"
           "       solmira-cli --version\n\n"
           "The solmira Sound Librarian on the command line.\n\n"
           "Commands:\n";
    for (const auto& command : commands)
        out << "  " << juce::String(command.name).paddedRight(' ', 10) << command.usage << "\n";
    // The codes are printed from the exit-code constants, so the help text always shows their
    // actual values.
    out << "\nExit codes: " << exitSuccess << " success, " << exitUsage << " bad usage, " << exitFileError
        << " file error, " << exitMidiError << " instrument not reached, transfer failed or stopped by Ctrl+C.\n";
}

void printCommandHelp(const Command& command, std::ostream& out)
{
    out << "usage: solmira-cli " << command.usage << "\n\n" << command.summary << "\n";
}
} // namespace

int CliApplication::run(const juce::StringArray& words, const Console& console)
{
    const CommandLine commandLine(words);
    // A parse error wins over everything, --help and --version included.
    if (commandLine.getError().isNotEmpty())
        return console.usageError(commandLine.getError());

    const auto name = commandLine.positional(0);
    if (name.isEmpty())
    {
        // Without a command word, --version is checked before --help. Both go to standard output
        // with success.
        if (commandLine.hasFlag("version"))
        {
            console.out << "solmira-cli " << base::getProductVersion() << "\n";
            return exitSuccess;
        }
        if (commandLine.hasFlag("help"))
        {
            printHelp(console.out);
            return exitSuccess;
        }
        // Bare "solmira-cli" prints the help to the error stream and returns exitUsage, unlike an
        // explicit --help.
        printHelp(console.err);
        return exitUsage;
    }

    const auto* command = findCommand(name);
    // The name is checked before --help, so "solmira-cli bogus --help" is still a usage error.
    if (command == nullptr)
        return console.usageError("unknown command '" + name + "'");
    // With a known command, --help prints that command's usage and summary and never runs it,
    // whatever else is on the line.
    if (commandLine.hasFlag("help"))
    {
        printCommandHelp(*command, console.out);
        return exitSuccess;
    }
    return command->run(commandLine, console);
}
} // namespace solmira::cli
