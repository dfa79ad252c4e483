/*
 * Checks undoMenuText and redoMenuText, which name the next undo or redo step from its transaction
 * name in the loaded language. For an unknown name they give the plain Undo or Redo label, and
 * with nothing to undo the undo text is the plain menu label. Each case loads its language and
 * starts from an empty history, and TearDown restores the locale's language.
 */
#include "application/UndoMenuText.h"
#include "application/ApplicationUndoManager.h"
#include "localisation/LocalisationTable.h"

#include <gtest/gtest.h>

namespace
{
using Language = solmira::localisation::LocalisationTable::TableLanguage;

/** An edit that changes nothing: the menu reads only its transaction's name. */
struct NothingAction : juce::UndoableAction
{
    bool perform() override { return true; }
    bool undo() override { return true; }
};

class UndoMenuTextTest : public testing::Test
{
protected:
    // Starts from an empty shared history, so the menu texts read only this test's transactions.
    void SetUp() override { history().clearUndoHistory(); }
    void TearDown() override
    {
        history().clearUndoHistory();
        solmira::localisation::LocalisationTable::getInstance()->loadTable(
            solmira::localisation::LocalisationTable::languageFromLocale());
    }

    static solmira::application::ApplicationUndoManager& history()
    {
        return *solmira::application::ApplicationUndoManager::getInstance();
    }
};

TEST_F(UndoMenuTextTest, TheMenuNamesWhatUndoAndRedoWouldDoInBothLanguages)
{
    // Several transaction names share one label, for example PasteProgramName reads as Rename
    // Program and DragInsert as Move; an unknown name gives the bare Undo and Redo.
    const struct
    {
        Language language;
        const char* transaction;
        const char* undo;
        const char* redo;
    } cases[] = {
        {Language::english, "PasteProgramName", "Undo Rename Program", "Redo Rename Program"},
        {Language::english, "PasteProgramData", "Undo Paste", "Redo Paste"},
        {Language::english, "ClearUserDelFXData", "Undo Clear", "Redo Clear"},
        {Language::english, "Receive Tune Oct", "Undo Receive Tuning", "Redo Receive Tuning"},
        {Language::english, "SwapFavoriteData", "Undo Live Set Swap", "Redo Live Set Swap"},
        {Language::english, "SomethingUnnamed", "Undo", "Redo"},
        {Language::japanese, "PasteProgramName", "プログラム名の変更を元に戻す", "プログラム名の変更をやり直す"},
        {Language::japanese, "DragInsert", "移動を元に戻す", "移動をやり直す"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.transaction);
        solmira::localisation::LocalisationTable::getInstance()->loadTable(c.language);
        history().clearUndoHistory();
        history().performAsOneEdit(c.transaction, new NothingAction());
        EXPECT_EQ(solmira::application::undoMenuText(), juce::String::fromUTF8(c.undo));
        // After the undo, the step sits on the redo side and nothing is left on the undo side.
        ASSERT_TRUE(history().undo());
        EXPECT_EQ(solmira::application::redoMenuText(), juce::String::fromUTF8(c.redo));
        EXPECT_EQ(solmira::application::undoMenuText(), solmira::localisation::getLocalisedString("MenuEditUndo"))
            << "nothing left to undo";
    }
}
} // namespace
