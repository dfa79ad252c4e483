#pragma once

#include "CommandLine.h"
#include "Console.h"

namespace solmira::cli
{
/** "scala export LIBRARY scale|octave N -o FILE.scl [--kbm FILE.kbm]" and
    "scala import LIBRARY scale|octave N FILE.scl [--kbm FILE.kbm] [-o OUTPUT]": a library's user
    tunings to and from Scala files. */
struct ScalaCommand
{
    static int run(const CommandLine& commandLine, const Console& console);
};
} // namespace solmira::cli
