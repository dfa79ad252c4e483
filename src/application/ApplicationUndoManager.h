#pragma once

#include "base/Singleton.h"

#include <juce_data_structures/juce_data_structures.h>

namespace solmira::application
{
/** The framework's undo manager as the application's one undo history.

    Every edit of the library is performed here as an action inside a named transaction. Each of its
    change messages (performed, undone, redone, transaction begun, history cleared) is passed on to
    data::UndoHistoryChanges, which the data change broadcaster and the current-edit objects listen
    to. Message thread only.
*/
class ApplicationUndoManager : public base::Singleton<ApplicationUndoManager>,
                               public juce::UndoManager,
                               public juce::DeletedAtShutdown,
                               private juce::ChangeListener
{
public:
    /** At most this many stored units and at least this many transactions are kept. */
    static constexpr int maxStoredUnits = 2000000;
    static constexpr int minTransactionsKept = 20;

    ApplicationUndoManager();
    ~ApplicationUndoManager() override;

    /** Begins a transaction named transaction and performs action (owned from now on) as its one
        edit, so that one undo takes it back. */
    void performAsOneEdit(const char* transaction, juce::UndoableAction* action);

private:
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ApplicationUndoManager)
};
} // namespace solmira::application
