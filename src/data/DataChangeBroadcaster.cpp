/*
 * Registers the broadcaster with the undo history on construction and unregisters it on
 * destruction, so each history change message becomes a data change signal.
 */
#include "data/DataChangeBroadcaster.h"

#include "data/UndoHistoryChanges.h"

namespace solmira::data
{
DataChangeBroadcaster::DataChangeBroadcaster()
{
    UndoHistoryChanges::getInstance()->addChangeListener(this);
}

DataChangeBroadcaster::~DataChangeBroadcaster()
{
    if (auto* changes = UndoHistoryChanges::getInstanceWithoutCreating())
        changes->removeChangeListener(this);
}
} // namespace solmira::data
