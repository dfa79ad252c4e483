/*
 * Sets up the tuning box of a program row. The tuning choices are added once, with ids one above
 * their index, and the frame colours are made transparent. showRow then sets the row's text colour
 * and selection without notifying listeners.
 */
#include "ui/programlist/ProgramListItemComboBox.h"

#include "data/program/ProgramListTexts.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
ProgramListItemComboBox::ProgramListItemComboBox()
{
    setLookAndFeel(&lookAndFeel);
    // The choices never change, so they are added once and every refresh only selects.
    for (int i = 0; i < data::ProgramListTexts::microtuningChoiceCount; ++i)
        addItem(data::ProgramListTexts::microtuningChoice(i), i + 1);
    // Made transparent so that only the text and arrow show over the row background the list
    // paints.
    for (const auto id : {juce::ComboBox::buttonColourId, juce::ComboBox::backgroundColourId,
                          juce::ComboBox::outlineColourId, juce::ComboBox::focusedOutlineColourId})
        setColour(id, juce::Colours::transparentBlack);
}

ProgramListItemComboBox::~ProgramListItemComboBox()
{
    // The member look and feel is destroyed before the ComboBox base, so the box stops using it
    // here.
    setLookAndFeel(nullptr);
}

void ProgramListItemComboBox::showRow(int programNumber, bool selected, int tuningIndex)
{
    setRow(programNumber, selected);
    applyRowColours();
    // Adding 1 maps index 0 to id 1, since JUCE keeps id 0 for no selection. Not notifying keeps a
    // refresh from reaching ProgramListView::comboBoxChanged.
    setSelectedId(tuningIndex + 1, juce::dontSendNotification);
}

void ProgramListItemComboBox::applyRowColours()
{
    setColour(juce::ComboBox::textColourId,
              findColour(isRowSelected() ? SolmiraColours::brightText : SolmiraColours::text));
    setColour(juce::ComboBox::arrowColourId, findColour(SolmiraColours::text));
}
} // namespace solmira::ui
