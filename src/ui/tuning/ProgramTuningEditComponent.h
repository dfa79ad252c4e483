#pragma once

#include "ui/dialog/DarkDialogContent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** "Edit Tuning": one of the 35 tunings a program can use (the built-in ones, then the user scales
    and octaves), starting at the first selected program's; OK closes with 1, Cancel with 0. */
class ProgramTuningEditComponent : public DarkDialogContent
{
public:
    explicit ProgramTuningEditComponent(int tuningIndex);

    /** The chosen tuning index, 0 to 34. */
    int getTuningIndex() const noexcept;
    juce::ComboBox& getChoice() noexcept { return choice; }

    /** Opens the dialog modally for the first selected program and stores the chosen tuning on OK;
        nothing without a selection or when another modal dialog is open. */
    static void show();

private:
    juce::ComboBox choice;
    juce::TextButton okButton, cancelButton;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramTuningEditComponent)
};
} // namespace solmira::ui
