#include "application/startup/QuitCheck.h"

#include "application/filecommands/FileDiscardChecker.h"
#include "midi/MidiDeviceManager.h"

namespace x40718_application
{
bool mayQuit()
{
    if (application::FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return false;
    return !midi::deviceScanInProgress;
}
} // namespace x40718_application
