#pragma once

#include "application/programlist/ProgramListController.h"
#include "preferences/PreferencesDataChangeBroadcaster.h"
#include "ui/lookandfeel/ProgramListLookAndFeel.h"
#include "ui/programlist/ListStyle.h"
#include "ui/programlist/ProgramFindBar.h"
#include "ui/programlist/ProgramListComponent.h"
#include "ui/programlist/ProgramListView.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The upper part of the PROGRAM page: the find bar above the program list with its view and
    controller, bound to the data center's library; follows the row height preference. */
class LeftPaneComponent : public juce::Component, private preferences::PreferencesDataChangeBroadcasterObserver
{
public:
    static constexpr int headerHeight = listHeaderHeight;

    LeftPaneComponent();
    ~LeftPaneComponent() override;

    /** The list's row height: "ProgramListHeight", at least 1. */
    int getRowHeight() const noexcept { return rowHeight; }
    ProgramListComponent& getProgramList() noexcept { return programList; }
    ProgramFindBar& getFindBar() noexcept { return findBar; }

    void paint(juce::Graphics&) override;
    void resized() override;

private:
    void preferencesChanged() override;

    int rowHeight = 25;
    application::ProgramListController controller;
    ProgramListView view;
    ProgramListLookAndFeel lookAndFeel;
    ProgramFindBar findBar;
    ProgramListComponent programList;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LeftPaneComponent)
};
} // namespace solmira::ui
