#pragma once

#include "CommandLine.h"
#include "Console.h"

namespace solmira::cli
{
/** "scan": searches the ports for the instrument and prints the input and output that lead to it. */
struct ScanCommand
{
    static int run(const CommandLine& commandLine, const Console& console);
};
} // namespace solmira::cli
