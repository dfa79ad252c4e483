#pragma once

#include "base/AsyncBroadcaster.h"
#include "base/Singleton.h"

namespace solmira::application
{
class SelectedTabStatusObserver
{
public:
    /** Called on the message thread after the current tab was set. */
    virtual void selectedTabStatusChanged() = 0;
    virtual ~SelectedTabStatusObserver() = default;
};

/** The page shown in the main window's tabs: 0 "PROGRAM", 1 to 4 the user unit lists, 5
    "MICROTUNING". The Edit commands follow it. Holds no view; message thread only.
*/
class SelectedTabStatus
    : public base::Singleton<SelectedTabStatus>,
      public base::AsyncBroadcaster<SelectedTabStatusObserver, &SelectedTabStatusObserver::selectedTabStatusChanged>,
      public juce::DeletedAtShutdown
{
public:
    static constexpr int programTab = 0;
    static constexpr int microtuningTab = 5;
    static constexpr int numTabs = 6;

    SelectedTabStatus();
    ~SelectedTabStatus() override;

    /** Stores the tab index and notifies the observers. */
    void setTab(int index);
    int getTab() const noexcept { return tab; }

private:
    int tab = programTab;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SelectedTabStatus)
};
} // namespace solmira::application
