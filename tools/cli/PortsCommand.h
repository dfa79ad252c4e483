#pragma once

#include "CommandLine.h"
#include "Console.h"

namespace solmira::cli
{
/** "ports [--json]": the MIDI input and output ports with their device index, name and service. */
struct PortsCommand
{
    static int run(const CommandLine& commandLine, const Console& console);
};
} // namespace solmira::cli
