#pragma once

#include "base/Singleton.h"

#include <juce_core/juce_core.h>

namespace solmira::application
{
/** The developer and debug switches, set at start-up from marker files in the settings folder and
    never cleared. Lives until the process ends (not deleted at shutdown): the menus may ask it
    while the framework tears the other singletons down. Message thread only.
*/
class DebugModeModel : public base::Singleton<DebugModeModel>
{
public:
    static constexpr const char* developerMarkerName = "DeveloperMode_40718.txt";
    static constexpr const char* debugMarkerName = "DebugMode.txt";

    /** Looks for the two marker files in folder; a marker counts when it exists as a file, whatever
        its content. Creates the model only when one is found. */
    static void applyMarkerFiles(const juce::File& folder);

    bool isDeveloperMode() const noexcept { return developerMode; }
    bool isDebugMode() const noexcept { return debugMode; }
    bool isDebugProgramInformation() const noexcept { return debugProgramInformation; }

    void setDeveloperMode() noexcept { developerMode = true; }
    /** Sets the debug mode and the program information panel's debug editors together. */
    void setDebugMode() noexcept { debugMode = debugProgramInformation = true; }

private:
    bool developerMode = false;
    bool debugMode = false;
    bool debugProgramInformation = false;
};
} // namespace solmira::application
