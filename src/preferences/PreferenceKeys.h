/*
 * Names every key of the preferences file. Each string becomes the tag of a child element of the
 * file's root, so renaming a key loses the value saved under the old name.
 * registerDefaultPreferences writes defaults for only some keys. The others read with the caller's
 * default until first set.
 */
#pragma once

/** The keys of the preferences file. */
namespace solmira::preferences::PreferenceKeys
{
inline constexpr const char* midiPortAutoScan = "MidiPortAutoScan";
inline constexpr const char* midiInPort = "MidiInPort";
inline constexpr const char* midiOutPort = "MidiOutPort";
inline constexpr const char* autoReceive = "AutoReceive";
inline constexpr const char* warnBeforeWriting = "WarnBeforeWriting";
inline constexpr const char* sendCurrentProgramEdits = "SendCurrentProgramEdits";
inline constexpr const char* programListHeight = "ProgramListHeight";
inline constexpr const char* language = "Language";
inline constexpr const char* showPresetWindow = "ShowPresetWindow";
inline constexpr const char* lastSavedFolder = "LastSavedFolder";
// Each window's geometry takes four keys, and none of them gets a registered default.
inline constexpr const char* mainWindowPositionX = "MainWindowPositionX";
inline constexpr const char* mainWindowPositionY = "MainWindowPositionY";
inline constexpr const char* mainWindowWidth = "MainWindowWidth";
inline constexpr const char* mainWindowHeight = "MainWindowHeight";
inline constexpr const char* presetWindowPositionX = "PresetWindowPositionX";
inline constexpr const char* presetWindowPositionY = "PresetWindowPositionY";
inline constexpr const char* presetWindowWidth = "PresetWindowWidth";
inline constexpr const char* presetWindowHeight = "PresetWindowHeight";
// Not among the defaults written at the first start: read with its default (true) until changed.
inline constexpr const char* addToCollection = "AddToCollection";
inline constexpr const char* compareWindowPositionX = "CompareWindowPositionX";
inline constexpr const char* compareWindowPositionY = "CompareWindowPositionY";
inline constexpr const char* compareWindowWidth = "CompareWindowWidth";
inline constexpr const char* compareWindowHeight = "CompareWindowHeight";
} // namespace solmira::preferences::PreferenceKeys
