#pragma once

#include "CommandLine.h"
#include "Console.h"

namespace solmira::cli
{
/** "info FILE [--json]": what a library, preset, program, tuning or unit package file holds. */
struct InfoCommand
{
    static int run(const CommandLine& commandLine, const Console& console);
};
} // namespace solmira::cli
