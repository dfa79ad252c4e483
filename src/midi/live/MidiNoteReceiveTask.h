#pragma once

#include "base/ListenerHolder.h"
#include "midi/CQTVMidiListener.h"
#include "midi/live/KbdGuidDisplayComponentListener.h"
#include "midi/live/NoteInputState.h"

#include <juce_events/juce_events.h>

class CQTVMidi;

namespace x40718_midi
{
/** Turns the note-on and note-off messages the instrument sends while it is played into the held
    flags of noteInputState and tells the keyboard guides.

    Registered on the device manager's port for its whole life (made and deleted on the message
    thread); the receive thread only stores events in the ring, the message thread applies them.
*/
class MidiNoteReceiveTask : public juce::AsyncUpdater,
                            public CQTVMidiListener,
                            public ListenerHolder<KbdGuidDisplayComponentListener>
{
public:
    MidiNoteReceiveTask();
    ~MidiNoteReceiveTask() override;

    void OnShortMessage(CQTVMidi& port, const CQTVMidiMessage& message) override;

    /** Applies every unread event to the held flags and tells the guides. */
    void handleAsyncUpdate() override;

private:
    CQTVMidi& port;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiNoteReceiveTask)
};
} // namespace x40718_midi
