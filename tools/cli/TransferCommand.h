#pragma once

#include "CommandLine.h"
#include "Console.h"

namespace solmira::cli
{
/** "receive" and "send": a library, chosen programs or a user tuning between the instrument and a
    file. The ports come from --in and --out, else from a device search. Sending overwrites the
    instrument's memory and so is confirmed first, or given --yes.
*/
struct TransferCommand
{
    static int receive(const CommandLine& commandLine, const Console& console);
    static int send(const CommandLine& commandLine, const Console& console);
};
} // namespace solmira::cli
