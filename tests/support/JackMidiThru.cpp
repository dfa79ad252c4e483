/*
 * Each event goes to "out" at its own frame offset in the same cycle; a failed write, for lack of
 * room, is counted.
 */
#include "JackMidiThru.h"

namespace solmira::test
{
JackMidiThru::JackMidiThru()
    : client("solmira test thru",
             [this](const jack_midi_event_t& event, void* out)
             {
                 if (jack_midi_event_write(out, event.time, event.buffer, event.size) != 0)
                     lostEvents.fetch_add(1);
             })
{
}
} // namespace solmira::test
