#pragma once

#include "CommandLine.h"
#include "Console.h"

namespace solmira::cli
{
/** "insert LIBRARY program|scale|octave N FILE [-o OUTPUT]": the first program or tuning of FILE
    into a slot of the library, saved over LIBRARY or as OUTPUT. */
struct InsertCommand
{
    static int run(const CommandLine& commandLine, const Console& console);
};
} // namespace solmira::cli
