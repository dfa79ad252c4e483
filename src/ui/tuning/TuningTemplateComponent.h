#pragma once

#include "ui/dialog/DarkDialogContent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** "Load Tuning Template": choosing one of the 23 built-in tunings applies it at once to the selected
    user tuning; OK closes with 1. */
class TuningTemplateComponent : public DarkDialogContent
{
public:
    TuningTemplateComponent();

    juce::ComboBox& getChoice() noexcept { return choice; }

    /** Opens the dialog modally; nothing when another modal dialog is open. */
    static void show();

private:
    juce::ComboBox choice;
    juce::TextButton okButton;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TuningTemplateComponent)
};
} // namespace solmira::ui
