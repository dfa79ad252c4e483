#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>

namespace solmira::data
{
/** Where the data model hears of every change of the application's one undo history: an edit
    performed, undone or redone, a transaction begun, the history cleared.

    The undo manager lives in the application layer above; when its own change message arrives (JUCE
    delivers it later on the message thread, several changes merged into one), it passes it on here
    synchronously, so that the current-edit objects and the data change broadcaster follow every edit
    with the same delay as before and without depending on it. A listener registers in its constructor (creating this
   object when needed) and removes itself in its destructor. Message thread only.
*/
class UndoHistoryChanges : public base::Singleton<UndoHistoryChanges>,
                           public juce::ChangeBroadcaster,
                           public juce::DeletedAtShutdown
{
};
} // namespace solmira::data
