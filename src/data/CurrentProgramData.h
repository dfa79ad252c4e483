#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "data/CurrentDataTransmission.h"
#include "data/program/ProgramData.h"

#include <juce_events/juce_events.h>

#include <optional>

namespace solmira::data
{
class CurrentProgramDataObserver
{
public:
    virtual ~CurrentProgramDataObserver() = default;
    /** Called on the message thread after the current program changed or was refreshed. */
    virtual void currentProgramDataChanged() = 0;
};

/** Which program is on screen and being edited: a library program, a program of a preset, or none.

    A change is handed to the registered live transmission at once and reaches the observers later,
    on the message thread, in registration order. Listens to the undo history (UndoHistoryChanges), so
    that every edit of the library refreshes the observers while a library program is current, and
    an edit that changed the current program (a paste, a rename, Clear, its microtuning, Undo) goes
    to the live transmission as well, so that the instrument plays what the screen shows. Message
    thread only.
*/
class CurrentProgramData : public base::Singleton<CurrentProgramData>,
                           public base::ListenerHolder<CurrentProgramDataObserver>,
                           public juce::AsyncUpdater,
                           public juce::DeletedAtShutdown,
                           public juce::ChangeListener
{
public:
    static constexpr int sourceNone = 0;
    static constexpr int sourceLibrary = 1;
    static constexpr int sourcePreset = 2;

    /** Takes the one selected program of the program list, if exactly one is selected, and registers
        with the undo history's changes. */
    CurrentProgramData();
    ~CurrentProgramData() override;

    /** Makes library program index current and publishes; nothing when it already is. */
    void selectLibraryProgram(int index);
    /** Makes a program of a preset current, publishes and empties the program list's selection;
        nothing when it already is current. */
    void selectPresetProgram(int presetIndex, int programIndex);
    /** No program is current any more; publishes when one was. */
    void clear();
    /** Tells the observers again while a library program is current, and sends the program when it
        changed since it was last sent and edits are sent. */
    void refresh();

    /** Whether edits of the current program are sent (the default); a selection always is. */
    void setSendsEdits(bool shouldSend) noexcept { sendsEdits = shouldSend; }

    /** The current program. With none, or with an index past the end of its container, a program
        that holds the initial program and belongs to no container; a negative index yields the
        container's spare after its diagnostic line. */
    const ProgramData& getProgram();

    int getSource() const noexcept { return source; }
    int getProgramIndex() const noexcept { return programIndex; }
    int getPresetIndex() const noexcept { return presetIndex; }

    /** Registers where changes are sent live; nullptr removes it. The target must stay alive while
        registered. */
    void setTransmission(CurrentDataTransmission* target) noexcept { transmission = target; }

    void handleAsyncUpdate() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

private:
    void publish();
    /** Hands the current program to the transmission, if there is one, and remembers it. */
    void send();

    int source = sourceNone;
    int programIndex = -1;
    int presetIndex = -1;
    const ProgramData initialProgram;
    CurrentDataTransmission* transmission = nullptr;
    bool sendsEdits = true;
    // What was last handed to the transmission, so that an edit elsewhere sends nothing.
    std::optional<ProgramData::Record> lastSent;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(CurrentProgramData)
};
} // namespace solmira::data
