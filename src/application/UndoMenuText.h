#pragma once

#include <juce_core/juce_core.h>

namespace solmira::application
{
/** The Edit menu's Undo and Redo items, named by what they take back or do again: "Undo Rename
    Program", "プログラム名の変更を元に戻す". The plain "Undo" and "Redo" when there is nothing to undo
    or redo, or the step has no name of the table. Message thread. */
juce::String undoMenuText();
juce::String redoMenuText();

/** The localised name of the undo step recorded as transaction; empty for a name the table lacks. */
juce::String describeTransaction(const juce::String& transaction);
} // namespace solmira::application
