#pragma once

#include "base/Singleton.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

namespace solmira::preferences
{
/** The named values that survive between runs, kept in "PreferencesData.xml" in the settings folder.

    Each preference is a child element of the root, tagged with its key, whose "Value" attribute
    holds the value; children stay in the order in which their keys were first set. Loaded on
    creation (a missing or unparsable file gives an empty document), saved on destruction at
    shutdown and whenever save() is called. Message thread only.
*/
class PreferencesData : public base::Singleton<PreferencesData>, public juce::DeletedAtShutdown
{
public:
    PreferencesData();
    ~PreferencesData() override;

    /** True when the stored text starts with "1", "t", "T", "y" or "Y"; defaultValue when the key
        or its "Value" attribute is missing. */
    bool getBool(const juce::String& key, bool defaultValue) const;
    /** The stored text read as atoi reads it; defaultValue when missing. */
    int getInt(const juce::String& key, int defaultValue) const;
    juce::String getString(const juce::String& key, const juce::String& defaultValue) const;

    /** Set the key's value, appending its element when missing. Booleans are stored as "1" or "0". */
    void setBool(const juce::String& key, bool value);
    void setInt(const juce::String& key, int value);
    void setString(const juce::String& key, const juce::String& value);

    /** The same as the setters, but only when the key's element is missing. */
    void registerBool(const juce::String& key, bool value);
    void registerInt(const juce::String& key, int value);
    void registerString(const juce::String& key, const juce::String& value);

    /** Writes the document to the preferences file; the old file stays intact when this fails.
        Returns true on success. */
    bool save() const;

    /** The preferences file; creates its folder when the file does not exist yet. */
    static juce::File getFile();

private:
    const juce::XmlElement* findValueElement(const juce::String& key) const;

    std::unique_ptr<juce::XmlElement> document;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PreferencesData)
};

/** Registers the defaults that the start-up relies on, each only when missing, in this order:
    "MidiPortAutoScan" true, "AutoReceive" true, "WarnBeforeWriting" true, "MidiInPort" empty,
    "MidiOutPort" empty, "LastSavedFolder" empty, "ShowPresetWindow" false, "ProgramListHeight" 25. */
void registerDefaultPreferences();
} // namespace solmira::preferences
