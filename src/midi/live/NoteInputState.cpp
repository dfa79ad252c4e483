#include "midi/live/NoteInputState.h"

namespace x40718_midi
{
NoteInputState noteInputState;
} // namespace x40718_midi
