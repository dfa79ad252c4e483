#pragma once

#include "CommandLine.h"
#include "Console.h"

namespace solmira::cli
{
/** "extract FILE program N -o FILE.smraprog" (from a library or a preset), "extract FILE scale N -o
    FILE.smratuns", "extract FILE octave N -o FILE.smratuno" (from a library). */
struct ExtractCommand
{
    static int run(const CommandLine& commandLine, const Console& console);
};
} // namespace solmira::cli
