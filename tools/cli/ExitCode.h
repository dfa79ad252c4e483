#pragma once

namespace solmira_cli
{
/** The exit status of solmira-cli; documented in the README, relied on by scripts. */
enum ExitCode : int
{
    exitSuccess = 0,
    exitUsage = 2,
    exitFileError = 3,
    exitMidiError = 4
};
} // namespace solmira_cli
