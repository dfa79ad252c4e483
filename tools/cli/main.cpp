#include "CliApplication.h"
#include "ExitCode.h"
#include "InterruptHandler.h"
#include "base/ExitDeadline.h"
#include "midi/port/MidiBackEndList.h"

#include <juce_events/juce_events.h>

#include <iostream>

#include <unistd.h>

int main(int argc, char* argv[])
{
    // Before any thread starts, so that all of them leave Ctrl+C to it.
    const solmira::cli::InterruptHandler interruptHandler;

    juce::StringArray words;
    for (int i = 1; i < argc; ++i)
        words.add(juce::String::fromUTF8(argv[i]));

    // The core's singletons (the localisation table) live on a message thread: this one.
    const juce::ScopedJuceInitialiser_GUI messageThread;
    const solmira::cli::Console console(std::cout, std::cerr, isatty(STDIN_FILENO) ? &std::cin : nullptr,
                                        isatty(STDERR_FILENO) != 0);
    const auto exitCode = solmira::cli::CliApplication::run(words, console);
    // Every file the command wrote is synced and in place; with its messages out, nothing is left
    // that cutting the end short could lose.
    std::cout.flush();
    std::cerr.flush();
    solmira::base::startExitDeadline(exitCode, solmira::cli::exitDeadlineMs);
    juce::DeletedAtShutdown::deleteAll();
    // With every port closed, the JACK client closes now, while the whole process still runs: a
    // client left to the static destructors had one of libjack's threads crash at the exit now
    // and then.
    solmira::midi::MidiBackEndList::getDefault()->disconnect();
    return exitCode;
}
