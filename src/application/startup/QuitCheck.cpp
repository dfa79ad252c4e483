/*
 * Allows a quit only when the discard question lets it go on and no device scan is running.
 */
#include "application/startup/QuitCheck.h"

#include "application/filecommands/FileDiscardChecker.h"
#include "midi/MidiDeviceManager.h"

namespace solmira::application
{
bool mayQuit()
{
    if (FileDiscardChecker().check() != FileDiscardChecker::goOn)
        return false;
    return !midi::deviceScanInProgress;
}
} // namespace solmira::application
