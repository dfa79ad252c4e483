#pragma once

#include "Console.h"

#include <juce_core/juce_core.h>

namespace solmira::cli
{
/** The whole command line tool: reads the words after the program name, runs the command they name
    and returns the exit code (ExitCode). Message thread only; prints nothing but to the console.
*/
struct CliApplication
{
    static int run(const juce::StringArray& words, const Console& console);
};
} // namespace solmira::cli
