#include "application/ApplicationUndoManager.h"

#include "data/UndoHistoryChanges.h"

namespace solmira::application
{
ApplicationUndoManager::ApplicationUndoManager()
    : juce::UndoManager(maxStoredUnits, minTransactionsKept)
{
    addChangeListener(this);
}

ApplicationUndoManager::~ApplicationUndoManager()
{
    removeChangeListener(this);
}

void ApplicationUndoManager::changeListenerCallback(juce::ChangeBroadcaster*)
{
    // Without the object nobody listens yet; creating it here could revive it during shutdown.
    if (auto* changes = data::UndoHistoryChanges::getInstanceWithoutCreating())
        changes->sendSynchronousChangeMessage();
}

void ApplicationUndoManager::performAsOneEdit(const char* transaction, juce::UndoableAction* action)
{
    beginNewTransaction(transaction);
    perform(action);
}
} // namespace solmira::application
