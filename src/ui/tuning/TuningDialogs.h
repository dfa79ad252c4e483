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
    juce::TextButton okButton{"OK"};
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TuningTemplateComponent)
};

/** "Import Scala": imports a ".scl" file into the selected user tuning, reads a ".kbm" keyboard map
    for the imports that follow, shows the map in use and clears it; OK closes with 1. */
class TuningImportComponent : public DarkDialogContent
{
public:
    TuningImportComponent();

    const juce::Label& getMapFileLabel() const noexcept { return mapFileName; }
    juce::Button& getClearButton() noexcept { return clearButton; }

    static void show();

private:
    void showMapFileName();

    juce::Label scalaLabel, mapLabel, mapFileName;
    juce::TextButton scalaButton, mapButton, clearButton, okButton{"OK"};
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TuningImportComponent)
};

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
    juce::TextButton okButton{"OK"}, cancelButton;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramTuningEditComponent)
};
} // namespace solmira::ui
