#pragma once

#include <juce_core/juce_core.h>

namespace solmira::application
{
/** Opens files dropped onto the main window: the first library, program or preset file among them
    (extensions compared case-insensitively); the rest are ignored. Loads unit packages dropped onto
    a user unit list. Failures show the error dialog. Stateless; message thread only.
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

    /** True when no modal dialog is open and one of the files is a unit package (this instrument's or
        a sibling product's). */
    static bool isInterestedInUnitFiles(const juce::StringArray& files);

    /** The unit packages among files dropped on row of a user unit list go to consecutive slots from
        row on, in the order given; other files take no slot. Packages whose slot would be past the
        last one, or all of them when row is -1 (below the last row), are not loaded. Each failure
        shows the error dialog; nothing while a modal dialog is open. Returns the number loaded. */
    int dropUserUnitFiles(const juce::StringArray& files, int row, int module);

    /** Loads one unit package into slot of the list of unit kind module. */
    bool loadUserUnitData(const juce::File& file, int slot, int module);
};
} // namespace solmira::application
