#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>

#include <memory>

namespace solmira::file
{
/** The preset library on disk: the folder "Preset Data" in the settings folder, holding the
    installed preset files and their index "PresetFileInformation.xml" (root
    "solmira_PresetInformation", one "Preset" with "DataID" and "File" per preset, in installation
    order).

    Names taken from files (a preset's DataID, the index's "File" texts) are reduced to a plain file
    name inside the folder before use, so no file can make the manager touch anything outside it.
    Message thread only.
*/
class PresetFileManager : public base::Singleton<PresetFileManager>, public juce::DeletedAtShutdown
{
public:
    static constexpr const char* folderName = "Preset Data";
    static constexpr const char* indexFileName = "PresetFileInformation.xml";
    static constexpr const char* installedExtension = ".ismrapreset";

    /** Creates the folder when needed and reads the index. An index file that does not parse
        leaves the manager without index: it reports no presets and refuses imports. */
    PresetFileManager();
    ~PresetFileManager() override;

    /** The folder "Preset Data" inside the current settings folder. */
    static juce::File getPresetFolder();

    int getNumPresets() const;

    /** The file of the index-th preset inside the preset folder; an empty File when index is out
        of range. */
    juce::File getPresetFile(int index) const;

    /** Installs a preset file. A preset whose DataID is already listed replaces that file and
        leaves the index as it is; another gets a new file named after its DataID and is appended
        to the index. False when the file is not a readable preset or cannot be stored; then the
        folder and index are as before. */
    bool importPresetFile(const juce::File& file);

    /** Imports a preset archive given as bytes, through a temporary file that is always removed. */
    bool installFromMemory(const void* data, size_t size);

    /** Deletes the preset folder with all its contents, the index included; true when the folder
        existed. The manager is left without presets. */
    bool uninstallAllPresets();

    /** A DataID or stored name reduced to a plain file name: no path separators or control
        characters, not empty and not only dots. An ordinary name keeps its text. */
    static juce::String toSafeFileName(const juce::String& name);

private:
    juce::XmlElement* findPreset(const juce::String& dataID) const;
    bool saveIndex() const;

    juce::File folder;
    std::unique_ptr<juce::XmlElement> index;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PresetFileManager)
};
} // namespace solmira::file
