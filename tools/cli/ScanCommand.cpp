/*
 * Searches for the instrument and prints the input and output port names it was found on to
 * standard output. The progress note and the not-found text go to standard error.
 */
#include "ScanCommand.h"

#include "InstrumentPorts.h"
#include "localisation/LocalisationTable.h"

namespace solmira::cli
{
int ScanCommand::run(const CommandLine& commandLine, const Console& console)
{
    if (commandLine.getPositionals().size() != 1)
        return console.usageError("scan takes no arguments");

    console.err << "Searching for the instrument...\n";
    if (!InstrumentPorts::scan())
    {
        console.err << localisation::getLocalisedString("ConnectionErrorNotFoundsolmira") << "\n";
        // Not finding the instrument counts as a MIDI error, not a usage error.
        return exitMidiError;
    }
    console.out << "in: " << InstrumentPorts::getInName() << "\nout: " << InstrumentPorts::getOutName() << "\n";
    return exitSuccess;
}
} // namespace solmira::cli
