/*
 * Picks the settings folder: a non-empty SOLMIRA_SETTINGS_DIR wins as given, otherwise a fixed
 * folder under the user's application data directory.
 */
#include "base/SettingsFolder.h"

namespace solmira::base
{
juce::File getSettingsFolder()
{
    const auto overridden = juce::SystemStats::getEnvironmentVariable("SOLMIRA_SETTINGS_DIR", {});
    // An empty variable counts as unset, so the default folder is used.
    if (overridden.isNotEmpty())
        return juce::File(overridden);

    return juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory)
        .getChildFile("TAVR")
        .getChildFile("TAVR solmira Sound Librarian");
}
} // namespace solmira::base
