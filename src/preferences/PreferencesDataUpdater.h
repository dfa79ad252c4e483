#pragma once

#include <functional>

namespace solmira::preferences
{
/** Applies the stored preferences to the parts of the program they steer. Stateless but for the
    list-font sizer the user interface installs; message thread. */
class PreferencesDataUpdater
{
public:
    /** Gives the list fonts a height in points; the fonts live in the user interface. */
    using ListFontSizer = std::function<void(int points)>;

    /** Installs the sizer that applyListFonts() calls; an empty one removes it. */
    static void setListFontSizer(ListFontSizer sizer);

    /** The list fonts' height for a row height: 0.6 times it, truncated (25 gives 15). */
    static int listFontHeightFor(int rowHeight) noexcept { return rowHeight * 3 / 5; }

    /** Sizes the list fonts from "ProgramListHeight" (default 25) through the installed sizer, then
        tells the preference observers, so the lists re-read row height and fonts. */
    void applyListFonts() const;

    /** After the preferences dialog: the ports take effect at once (the open ones close; a new scan
        when scanning is on, else the named ports open), whether edits of the current program are
        sent, then the fonts. */
    void applyAfterDialog() const;

    /** "SendCurrentProgramEdits" (default true): whether each edit of the current program goes to
        the instrument's edit buffer. */
    void applyCurrentProgramEdits() const;

    /** With "MidiPortAutoScan" (default true) set, puts the device manager into automatic scanning;
        otherwise takes it out and gives it the names of "MidiInPort" and "MidiOutPort". Ports that
        are already open stay as they are. */
    void applyMidiPorts() const;
};
} // namespace solmira::preferences
