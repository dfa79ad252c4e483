/*
 * Sets up the name label of a program row. The label is transparent and edited only on
 * double-click. Its text colour follows the row's selection, and its editor limits length and
 * characters to the program name rules.
 */
#include "ui/programlist/ProgramListItemLabel.h"

#include "application/programlist/ProgramNameText.h"
#include "ui/lookandfeel/FontLibrary.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
ProgramListItemLabel::ProgramListItemLabel()
{
    // Double-click only, so single clicks stay free for selecting and dragging rows. The last
    // false means that losing focus commits the typed text instead of discarding it.
    setEditable(false, true, false);
    setColour(juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    setColour(juce::Label::outlineColourId, juce::Colours::transparentBlack);
    setColour(juce::Label::backgroundWhenEditingColourId, juce::Colours::transparentBlack);
    setColour(juce::Label::outlineWhenEditingColourId, juce::Colours::transparentBlack);
    setJustificationType(juce::Justification::centredLeft);
    // A scale of 1.0 forbids squeezing long names horizontally.
    setMinimumHorizontalScale(1.0f);
}

void ProgramListItemLabel::showRow(int programNumber, bool selected, const juce::String& name)
{
    // A row refreshed while its name is being typed (a late selection change) keeps the editor:
    // setting the text would close it and lose what was typed.
    const auto editingThisRow = isBeingEdited() && getProgramNumber() == programNumber;
    setRow(programNumber, selected);
    setFont(FontLibrary::getInstance()->getFont("ProgramListName"));
    // Colours are set again on each refresh because a reused label may now show a row with a
    // different selection.
    applyRowColours();
    if (!editingThisRow)
        setText(name, juce::dontSendNotification);
}

void ProgramListItemLabel::editorShown(juce::TextEditor* editor)
{
    // The base runs first, so the restrictions below apply to the editor it has just set up.
    juce::Label::editorShown(editor);
    editor->setInputRestrictions(application::ProgramNameText::maximumLength,
                                 application::ProgramNameText::allowedCharacters);
}

void ProgramListItemLabel::applyRowColours()
{
    setColour(juce::Label::textColourId,
              findColour(isRowSelected() ? SolmiraColours::brightText : SolmiraColours::text));
    // While editing, the text stays bright whatever the row's selection.
    setColour(juce::Label::textWhenEditingColourId, findColour(SolmiraColours::brightText));
}
} // namespace solmira::ui
