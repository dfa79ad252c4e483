#pragma once

#include "preferences/PreferencesDataChangeBroadcaster.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The upper part of the PROGRAM page, where the program list lives; follows the row height
    preference. */
class LeftPaneComponent : public juce::Component, private application::PreferencesDataChangeBroadcasterObserver
{
public:
    LeftPaneComponent();
    ~LeftPaneComponent() override;

    /** The list's row height: "ProgramListHeight", at least 1. */
    int getRowHeight() const noexcept { return rowHeight; }

    void paint(juce::Graphics&) override;

private:
    void preferencesChanged() override;

    int rowHeight = 25;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LeftPaneComponent)
};
