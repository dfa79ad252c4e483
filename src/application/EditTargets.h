#pragma once

#include "application/ApplicationUndoManager.h"
#include "data/DataCenter.h"
#include "midi/transfer/MidiCommunicationManager.h"

namespace solmira::application
{
/** What the commands and controllers act on: the transfers with the instrument, the library with its
    tunings, and the one undo history. Message thread only. */
inline midi::MidiCommunicationManager& transferManager()
{
    return *midi::MidiCommunicationManager::getInstance();
}

inline data::DataCenter& dataCenter()
{
    return *data::DataCenter::getInstance();
}

inline ApplicationUndoManager& undoManager()
{
    return *ApplicationUndoManager::getInstance();
}
} // namespace solmira::application
