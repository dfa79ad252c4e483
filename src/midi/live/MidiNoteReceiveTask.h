#pragma once

#include "base/ListenerHolder.h"
#include "midi/MidiPortListener.h"
#include "midi/live/KeyboardGuideDisplayComponentListener.h"
#include "midi/live/NoteInputState.h"

#include <juce_events/juce_events.h>

namespace solmira::midi
{
class MidiPort;

/** Turns the note-on and note-off messages the instrument sends while it is played into the held
    flags of noteInputState and tells the keyboard guides.

    Registered on the device manager's port for its whole life (made and deleted on the message
    thread); the receive thread only stores events in the ring, the message thread applies them.
*/
class MidiNoteReceiveTask : public juce::AsyncUpdater,
                            public MidiPortListener,
                            public base::ListenerHolder<KeyboardGuideDisplayComponentListener>
{
public:
    MidiNoteReceiveTask();
    ~MidiNoteReceiveTask() override;

    void shortMessageReceived(MidiPort& port, const RawMidiMessage& message) override;

    /** Applies every unread event to the held flags and tells the guides. */
    void handleAsyncUpdate() override;

private:
    MidiPort& port;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiNoteReceiveTask)
};
} // namespace solmira::midi
