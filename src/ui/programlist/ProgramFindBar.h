#pragma once

#include "application/programlist/ProgramListViewState.h"
#include "data/DataChangeBroadcaster.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The strip above the program list: the find field, how many programs it shows ("37 of 500"),
    and, while the list is filtered or sorted, why an insert-drag does nothing. Typing sets the
    query of ProgramListViewState; Escape clears it. */
class ProgramFindBar : public juce::Component,
                       private application::ProgramListViewStateListener,
                       private data::DataChangeObserver
{
public:
    static constexpr int height = 30;

    explicit ProgramFindBar(const data::LibraryData& library);
    ~ProgramFindBar() override;

    /** Puts the keyboard in the find field, its text selected (Ctrl+F). */
    void focusField();
    juce::TextEditor& getField() noexcept { return field; }
    const juce::Label& getCount() const noexcept { return count; }
    const juce::Label& getHint() const noexcept { return hint; }

    void paint(juce::Graphics&) override;
    void resized() override;

private:
    void programListViewChanged() override { update(); }
    void dataChanged() override { update(); }
    void update();

    const data::LibraryData& library;
    juce::TextEditor field;
    juce::Label count;
    juce::Label hint;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramFindBar)
};
} // namespace solmira::ui
