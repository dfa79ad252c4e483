#pragma once

#include <juce_core/juce_core.h>

namespace x40718_application
{
/** Opens files dropped onto the main window: the first library, program or preset file among them
    (extensions compared case-insensitively); the rest are ignored. Failures show the error dialog.
    Stateless; message thread only.
*/
class FileDropProcessor
{
public:
    /** True when no modal dialog is open and one of the files is a library, program or preset file. */
    static bool isInterestedIn(const juce::StringArray& files);

    /** Handles the first file of a kind the window takes; nothing while a modal dialog is open. */
    void dropFiles(const juce::StringArray& files);

    /** Discard check, then opens the library. */
    void openLibrary(const juce::File& file);
    /** Loads into the selected program, only when exactly one is selected. */
    void loadProgram(const juce::File& file);
    void importPresetFile(const juce::File& file);
};
} // namespace x40718_application
