#pragma once

#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "preferences/PreferenceKeys.h"
#include "ui/lookandfeel/DefaultLookAndFeel.h"
#include "ui/mainwindow/SavedWindowBounds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
class MainComponent;

/** The application's one main window, holding the MainComponent.

    Its title follows the current library file and the modified mark; its bounds are restored from
    the preferences and written back when it is destroyed. The close button asks the application to
    quit. Message thread only.
*/
class MainAppWindow : public juce::DocumentWindow,
                      private application::DataEditStatusListener,
                      private application::LastSavedFileStatusListener
{
public:
    /** The window's limits: its width is fixed. */
    static constexpr int fixedWidth = 940;
    static constexpr int minimumHeight = 620;
    static constexpr int maximumHeight = 1400;

    MainAppWindow();
    ~MainAppWindow() override;

    /** "solmira Sound Librarian - <file name or Untitled>", with the modified marker appended. */
    static juce::String buildTitle(const juce::String& filePath, bool modified);

    MainComponent& getMainComponent();

    void closeButtonPressed() override;
    void moved() override;
    void resized() override;

private:
    void dataEditStatusChanged() override { updateTitle(); }
    void lastSavedFileChanged() override { updateTitle(); }
    void updateTitle();
    void restoreBounds();

    DefaultLookAndFeel lookAndFeel;
    SavedWindowBounds savedBounds{
        {preferences::PreferenceKeys::mainWindowPositionX, preferences::PreferenceKeys::mainWindowPositionY,
         preferences::PreferenceKeys::mainWindowWidth, preferences::PreferenceKeys::mainWindowHeight}};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainAppWindow)
};
} // namespace solmira::ui
