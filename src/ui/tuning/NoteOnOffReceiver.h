#pragma once

#include "midi/live/MidiNoteReceiveTask.h"

namespace solmira::ui
{
/** The tuning editor's note input: lights the keys of the notes the instrument plays on the editor's
    guides (MidiNoteReceiveTask). Made and deleted with its editor, which registers the guides. */
class NoteOnOffReceiver final : public midi::MidiNoteReceiveTask
{
};
} // namespace solmira::ui
