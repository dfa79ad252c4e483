#pragma once

#include "CliApplication.h"
#include "Console.h"

#include <sstream>
#include <string>

namespace solmira::test
{
/** What a run of the tool in this process printed and returned. */
struct CliOutcome
{
    int exitCode;
    std::string out;
    std::string err;
};

/** Runs the tool's words in this process, with no terminal to confirm on. */
inline CliOutcome runCli(const juce::StringArray& words)
{
    std::ostringstream out, err;
    const cli::Console console(out, err);
    const auto exitCode = cli::CliApplication::run(words, console);
    return {exitCode, out.str(), err.str()};
}
} // namespace solmira::test
