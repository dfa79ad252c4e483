#include "application/ApplicationUndoManager.h"

namespace solmira::application
{
ApplicationUndoManager::ApplicationUndoManager()
    : juce::UndoManager(maxStoredUnits, minTransactionsKept)
{
}

ApplicationUndoManager::~ApplicationUndoManager() = default;
} // namespace solmira::application
