/*
 * Builds the Edit menu's Undo and Redo captions: the undo history's current description is looked
 * up in a fixed table of transaction names, and a matching row's localised text fills the named
 * caption's {name} placeholder, while no match or nothing to undo or redo gives the plain caption.
 */
#include "application/UndoMenuText.h"

#include "application/ApplicationUndoManager.h"
#include "localisation/LocalisationTable.h"

#include <algorithm>
#include <iterator>

namespace solmira::application
{
namespace
{
// One table row: the exact name an undo transaction is recorded under, and the localisation id of
// its display text.
struct TransactionName
{
    const char* transaction;
    // Several transactions share one id, so the table cannot be read backwards from text to
    // transaction.
    const char* textId;
};

// Several steps share a text where the user sees one command: Clear in any list, a tuning edit of
// either kind.
constexpr TransactionName names[] = {{"ClearProgramData", "UndoNameClear"},
                                     {"ClearUserOscData", "UndoNameClear"},
                                     {"ClearUserModFXData", "UndoNameClear"},
                                     {"ClearUserDelFXData", "UndoNameClear"},
                                     {"ClearUserRevFXData", "UndoNameClear"},
                                     {"CutProgramData", "UndoNameCut"},
                                     {"PasteProgramData", "UndoNamePaste"},
                                     {"PasteProgramName", "UndoNameRename"},
                                     {"PasteProgramTuning", "UndoNameProgramTuning"},
                                     {"DragInsert", "UndoNameMove"},
                                     {"SortLibrary", "UndoNameSortLibrary"},
                                     {"SetProgramCategory", "UndoNameCategory"},
                                     {"SetProgramLike", "UndoNameLike"},
                                     {"DragCopy", "UndoNameDragCopy"},
                                     {"DragCopyPreset", "UndoNameCopyPreset"},
                                     {"LoadProgram", "UndoNameLoadProgram"},
                                     {"LoadUserOscData", "UndoNameLoadUserUnit"},
                                     {"LoadUserModFXData", "UndoNameLoadUserUnit"},
                                     {"LoadUserDelFXData", "UndoNameLoadUserUnit"},
                                     {"LoadUserRevFXData", "UndoNameLoadUserUnit"},
                                     {"PasteTuneScale", "UndoNameTuningEdit"},
                                     {"PasteTuneOct", "UndoNameTuningEdit"},
                                     {"LoadTuneScale", "UndoNameLoadTuning"},
                                     {"LoadTuneOct", "UndoNameLoadTuning"},
                                     {"ImportTuneScale", "UndoNameImportScala"},
                                     {"ImportTuneOct", "UndoNameImportScala"},
                                     {"Receive Library", "UndoNameReceiveLibrary"},
                                     {"Receive Selected Programs", "UndoNameReceivePrograms"},
                                     {"Receive UserData", "UndoNameReceiveUserData"},
                                     {"Receive Tune Scale", "UndoNameReceiveTuning"},
                                     {"Receive Tune Oct", "UndoNameReceiveTuning"},
                                     {"SetFavoriteData", "UndoNameLiveSetAssign"},
                                     {"NoAssignFavoriteData", "UndoNameLiveSetRemove"},
                                     {"CopyFavoriteData", "UndoNameLiveSetCopy"},
                                     {"SwapFavoriteData", "UndoNameLiveSetSwap"}};

// Picks plainId when the transaction has no table name, otherwise namedId with {name} replaced;
// for example "PasteProgramName" gives the localised "UndoNameRename" text placed into
// "MenuEditUndoNamed".
juce::String menuText(const char* plainId, const char* namedId, const juce::String& transaction)
{
    const auto name = describeTransaction(transaction);
    if (name.isEmpty())
        return localisation::getLocalisedString(plainId);
    return localisation::getLocalisedString(namedId).replace("{name}", name);
}
} // namespace

juce::String describeTransaction(const juce::String& transaction)
{
    // Linear search over the table with exact, case-sensitive comparison, so "Receive Library"
    // matches only with its space and capitalisation.
    const auto* row =
        std::find_if(std::begin(names), std::end(names),
                     [&](const TransactionName& candidate) { return transaction == candidate.transaction; });
    // An unknown or empty transaction name yields an empty string, which menuText treats as
    // unnamed.
    return row == std::end(names) ? juce::String() : localisation::getLocalisedString(row->textId);
}

juce::String undoMenuText()
{
    auto* history = ApplicationUndoManager::getInstance();
    // The description is read only when something can be undone; otherwise the empty string falls
    // through to the plain "MenuEditUndo" text.
    return menuText("MenuEditUndo", "MenuEditUndoNamed", history->canUndo() ? history->getUndoDescription() : "");
}

juce::String redoMenuText()
{
    auto* history = ApplicationUndoManager::getInstance();
    // Mirrors undoMenuText for the redo side of the same history.
    return menuText("MenuEditRedo", "MenuEditRedoNamed", history->canRedo() ? history->getRedoDescription() : "");
}
} // namespace solmira::application
