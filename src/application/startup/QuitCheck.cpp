#include "application/startup/QuitCheck.h"

#include "application/filecommands/FileDiscardChecker.h"
#include "midi/MidiDeviceManager.h"

namespace solmira::application
{
bool mayQuit()
{
    if (FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return false;
    return !midi::deviceScanInProgress;
}
} // namespace solmira::application
