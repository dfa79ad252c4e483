#pragma once

#include "application/ModalDialogState.h"
#include "application/SelectedTabStatus.h"
#include "base/Singleton.h"
#include "data/SelectedProgramStatus.h"
#include "ui/lookandfeel/DefaultLookAndFeel.h"
#include "ui/menu/ApplicationMenuCommands.h"

namespace solmira::ui
{
/** The menu bar and the one command manager: builds the four menus from the command table, and
    refreshes their enabled states when the selection, the tab, the modal dialog state or the undo
    history change. Message thread only.
*/
class ApplicationMenuManager : public base::Singleton<ApplicationMenuManager>,
                               public juce::DeletedAtShutdown,
                               public juce::MenuBarModel,
                               private data::SelectedProgramStatusObserver,
                               private application::SelectedTabStatusObserver,
                               private application::ModalDialogStateObserver,
                               private juce::ChangeListener
{
public:
    ApplicationMenuManager();
    ~ApplicationMenuManager() override;

    juce::ApplicationCommandManager& getCommandManager() noexcept { return commandManager; }
    ApplicationMenuCommands& getCommands() noexcept { return commands; }

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex(int topLevelMenuIndex, const juce::String& menuName) override;
    void menuItemSelected(int, int) override {}

private:
    void selectedProgramStatusChanged() override { refresh(); }
    void selectedTabStatusChanged() override { refresh(); }
    void modalDialogStateChanged() override { refresh(); }
    void changeListenerCallback(juce::ChangeBroadcaster*) override { refresh(); }
    /** Both calls only mark a change; a burst of them is delivered once. */
    void refresh();

    juce::ApplicationCommandManager commandManager;
    ApplicationMenuCommands commands;
    DefaultLookAndFeel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ApplicationMenuManager)
};
} // namespace solmira::ui
