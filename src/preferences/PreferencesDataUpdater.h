#pragma once

namespace x40718_preferences
{
/** Applies the stored preferences to the parts of the program they steer. Stateless; message thread. */
class PreferencesDataUpdater
{
public:
    /** With "MidiPortAutoScan" (default true) set, puts the device manager into automatic scanning;
        otherwise takes it out and gives it the names of "MidiInPort" and "MidiOutPort". Ports that
        are already open stay as they are. */
    void applyMidiPorts() const;
};
} // namespace x40718_preferences
