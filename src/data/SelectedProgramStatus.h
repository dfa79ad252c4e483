#pragma once

#include "base/AsyncBroadcaster.h"
#include "base/Singleton.h"

#include <vector>

namespace solmira::data
{
class SelectedProgramStatusObserver
{
public:
    /** Called on the message thread after the selection was set. */
    virtual void selectedProgramStatusChanged() = 0;
    virtual ~SelectedProgramStatusObserver() = default;
};

/** The programs selected in the program list: library slot numbers, ascending, without duplicates.

    Starts empty: nothing is current until the user selects, so that a command acts on no program
    the user did not choose. Holds no view, so the core (the current program, the file commands)
    reads it without a window. Message thread only.
*/
class SelectedProgramStatus
    : public base::Singleton<SelectedProgramStatus>,
      public base::AsyncBroadcaster<SelectedProgramStatusObserver,
                                    &SelectedProgramStatusObserver::selectedProgramStatusChanged>,
      public juce::DeletedAtShutdown
{
public:
    SelectedProgramStatus() = default;
    ~SelectedProgramStatus() override;

    /** Stores the numbers sorted and without duplicates, then notifies the observers. */
    void setSelection(std::vector<int> programNumbers);
    const std::vector<int>& getSelection() const noexcept { return selection; }
    /** The first selected program, or -1 with none. */
    int getFirstSelected() const noexcept { return selection.empty() ? -1 : selection.front(); }

private:
    std::vector<int> selection;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SelectedProgramStatus)
};
} // namespace solmira::data
