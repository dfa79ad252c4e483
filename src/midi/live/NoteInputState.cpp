/*
 * Defines the single noteInputState that receiver and keyboard guides share.
 */
#include "midi/live/NoteInputState.h"

namespace solmira::midi
{
NoteInputState noteInputState;
} // namespace solmira::midi
