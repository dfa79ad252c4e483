#pragma once

#include "CommandLine.h"
#include "Console.h"

namespace solmira::cli
{
/** "solmira-cli collection ...": fills, searches, marks, exports and checks the sound collection
    (the database of the user's data folder, or the one SOLMIRA_COLLECTION names). */
struct CollectionCommand
{
    static int run(const CommandLine& commandLine, const Console& console);
};
} // namespace solmira::cli
