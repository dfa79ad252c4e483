#pragma once

#include "application/DropMode.h"

namespace solmira::ui
{
/** The drop mode the keys held now ask for: Ctrl copies, anything else moves. The one place the
    lists and the live sets read it, for the drop and for its feedback while dragging. Message
    thread only. */
application::DropMode heldKeysDropMode();
} // namespace solmira::ui
