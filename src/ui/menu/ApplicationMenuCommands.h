#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace solmira::ui
{
/** The command table: texts, categories and default keys of every command, their enabled
    state, and what each one does. The next target is the application object. Message thread only.
*/
class ApplicationMenuCommands : public juce::ApplicationCommandTarget
{
public:
    ApplicationMenuCommands() = default;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo(juce::CommandID commandId, juce::ApplicationCommandInfo& result) override;
    /** Runs the command; true for every command of the table, even one that decided to do nothing.
        While a modal dialog is open nothing runs. */
    bool perform(const InvocationInfo& info) override;

    /** What Find (Ctrl+F) does: the main window sets it to put the keyboard in its find field, and
        clears it when it goes. */
    static void setFindHandler(std::function<void()> handler);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ApplicationMenuCommands)
};
} // namespace solmira::ui
