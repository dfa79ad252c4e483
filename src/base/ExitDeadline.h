#pragma once

namespace solmira::base
{
/** Bounds the end of the process once its result is safe: the files it wrote are written,
    synced and renamed into place, and its output is flushed. If the process has not ended
    limitMs later, it ends then with exitCode, without running what is left of its teardown
    (destructors, atexit handlers, buffered output); a library that hangs while it closes its
    connections can no longer hold the process. Nothing is printed.

    Any thread. The deadline cannot be withdrawn: only what may be cut short may run after it. Only
    the first call sets one; later calls change nothing, so every call must give the same
    exitCode. */
void startExitDeadline(int exitCode, int limitMs);
} // namespace solmira::base
