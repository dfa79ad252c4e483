#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace solmira::application
{
/** The unsaved-changes bookkeeping shared by every edit action.

    perform() calls markPerformed(), which remembers whether the library was already modified and
    marks it modified; undo() calls markUndone(), which clears the mark again when the action was
    the first change since the last save. Undo is last-in first-out, so finding the mark clear at
    undo() means the library was saved after perform(): undoing then makes it differ from the file,
    and the mark is set. Message thread only.
*/
class DataEditAction : public juce::UndoableAction
{
protected:
    void markPerformed();
    void markUndone();

private:
    bool wasModified = false;
};
} // namespace solmira::application
