#include "application/ApplicationUndoManager.h"

namespace application
{
ApplicationUndoManager::ApplicationUndoManager()
    : juce::UndoManager(maxStoredUnits, minTransactionsKept)
{
}

ApplicationUndoManager::~ApplicationUndoManager() = default;
} // namespace application
