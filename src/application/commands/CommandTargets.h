#pragma once

#include "data/DataCenter.h"
#include "midi/transfer/MidiCommunicationManager.h"

namespace solmira::application
{
/** What the commands act on: the transfers with the instrument and the library with its tunings.
    Message thread only. */
inline midi::MidiCommunicationManager& transferManager()
{
    return *midi::MidiCommunicationManager::getInstance();
}

inline data::DataCenter& dataCenter()
{
    return *data::DataCenter::getInstance();
}
} // namespace solmira::application
