#pragma once

#include "CommandLine.h"
#include "Console.h"

namespace solmira::cli
{
/** "convert FILE.smrae_all -o FILE.smralib": an earlier editor's library as a library file; live
    sets and tunings are the initial ones. */
struct ConvertCommand
{
    static int run(const CommandLine& commandLine, const Console& console);
};
} // namespace solmira::cli
