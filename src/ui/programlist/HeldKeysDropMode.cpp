/*
 * Reads the modifier keys held at the moment of the call and maps Ctrl to copy and anything else
 * to move.
 */
#include "ui/programlist/HeldKeysDropMode.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
application::DropMode heldKeysDropMode()
{
    return juce::ModifierKeys::currentModifiers.isCtrlDown() ? application::DropMode::copy
                                                             : application::DropMode::move;
}
} // namespace solmira::ui
