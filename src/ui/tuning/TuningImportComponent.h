#pragma once

#include "ui/dialog/DarkDialogContent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** "Import Scala": imports a ".scl" file into the selected user tuning, reads a ".kbm" keyboard map
    for the imports that follow, shows the map in use and clears it; OK closes with 1. */
class TuningImportComponent : public DarkDialogContent
{
public:
    TuningImportComponent();

    const juce::Label& getMapFileLabel() const noexcept { return mapFileName; }
    juce::Button& getClearButton() noexcept { return clearButton; }
    juce::Button& getMapButton() noexcept { return mapButton; }

    /** Opens the dialog modally; nothing when another modal dialog is open. */
    static void show();

private:
    void showMapFileName();

    juce::Label scalaLabel, mapLabel, mapFileName;
    juce::TextButton scalaButton, mapButton, clearButton, okButton;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TuningImportComponent)
};
} // namespace solmira::ui
