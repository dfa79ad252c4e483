#pragma once

#include <juce_core/juce_core.h>

namespace solmira::base
{
/** The folder of the preferences file, the preset library and the debug marker files:
    ~/.config/TAVR/TAVR solmira Sound Librarian, or the folder named by SOLMIRA_SETTINGS_DIR
    (so that tests and experiments never touch a real user's settings). */
juce::File getSettingsFolder();
} // namespace solmira::base
