#include "CliApplication.h"

#include <juce_events/juce_events.h>

#include <iostream>

#include <unistd.h>

int main(int argc, char* argv[])
{
    juce::StringArray words;
    for (int i = 1; i < argc; ++i)
        words.add(juce::String::fromUTF8(argv[i]));

    // The core's singletons (the localisation table) live on a message thread: this one.
    const juce::ScopedJuceInitialiser_GUI messageThread;
    const solmira_cli::Console console(std::cout, std::cerr, isatty(STDIN_FILENO) ? &std::cin : nullptr);
    const auto exitCode = solmira_cli::CliApplication::run(words, console);
    juce::DeletedAtShutdown::deleteAll();
    return exitCode;
}
