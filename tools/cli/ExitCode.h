#pragma once

namespace solmira::cli
{
/** The exit status of solmira-cli; documented in the README, relied on by scripts. */
enum ExitCode : int
{
    exitSuccess = 0,
    exitUsage = 2,
    exitFileError = 3,
    exitMidiError = 4
};

/** How long the end of the process may take once its result is safe (application::startExitDeadline). */
inline constexpr int exitDeadlineMs = 900;
} // namespace solmira::cli
