#pragma once

#include "ui/programlist/ProgramListCell.h"

namespace solmira::ui
{
/** The program name in its row; a double-click edits it in place. */
class ProgramListItemLabel : public ProgramListCell<juce::Label>
{
public:
    ProgramListItemLabel();

    /** Shows the row's selection in the text colour. */
    void showRow(int programNumber, bool selected, const juce::String& name);

protected:
    /** The editor takes only what the instrument can show, 12 characters at most, refusing the
        rest as it is typed. */
    void editorShown(juce::TextEditor* editor) override;

private:
    void applyRowColours() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListItemLabel)
};
} // namespace solmira::ui
