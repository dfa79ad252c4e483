#pragma once

#include "preferences/PreferenceKeys.h"
#include "ui/compare/ProgramCompareComponent.h"
#include "ui/window/SavedWindowBounds.h"

namespace solmira::ui
{
/** The window of Edit > Compare Programs: one at a time, kept where the user left it, closed by
    its button or Escape. Asked again, it compares the programs selected now. */
class ProgramCompareWindow : public juce::DocumentWindow, public juce::DeletedAtShutdown
{
public:
    /** Compares the two programs, making the window when there is none, and brings it to front. */
    static void show(application::ProgramCompareModel::Subject first, application::ProgramCompareModel::Subject second);
    /** The window while it is open, else nullptr. */
    static ProgramCompareWindow* getOpenWindow() noexcept;

    ~ProgramCompareWindow() override;

    ProgramCompareComponent& getContent() noexcept;

    void closeButtonPressed() override;
    bool keyPressed(const juce::KeyPress&) override;
    void moved() override;
    void resized() override;

private:
    explicit ProgramCompareWindow(application::ProgramCompareModel model);

    SavedWindowBounds savedBounds{
        {preferences::PreferenceKeys::compareWindowPositionX, preferences::PreferenceKeys::compareWindowPositionY,
         preferences::PreferenceKeys::compareWindowWidth, preferences::PreferenceKeys::compareWindowHeight}};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramCompareWindow)
};
} // namespace solmira::ui
