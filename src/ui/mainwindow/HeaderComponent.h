#pragma once

#include "application/RightPanePageModel.h"
#include "application/commands/CommandId.h"
#include "data/CurrentProgramData.h"
#include "data/DataChangeBroadcaster.h"
#include "ui/lookandfeel/ImageTextButton.h"
#include "ui/mainwindow/ProgramNameDisplayComponent.h"

#include <array>
#include <functional>

/** The strip above the tabs: the logo, the program display and the six transfer buttons. Shows the
    current program and follows its changes; the buttons ask their commands to run. */
class HeaderComponent : public juce::Component,
                        private x40718_data::CurrentProgramDataObserver,
                        private data::DataChangeObserver,
                        private x40718_ui::RightPanePageModelObserver
{
public:
    /** The commands behind the buttons. */
    enum Command
    {
        receiveLibrary = x40718_application::CommandId::midiReceiveLibrary,
        writeLibrary = x40718_application::CommandId::midiWriteLibrary,
        receiveProgram = x40718_application::CommandId::midiReceiveProgram,
        writeProgram = x40718_application::CommandId::midiWriteProgram,
        receiveUserData = x40718_application::CommandId::midiReceiveUserData,
        writeUserData = x40718_application::CommandId::midiWriteUserData
    };
    static constexpr int numButtons = 6;

    /** runCommand is called with a Command when its button is clicked. */
    explicit HeaderComponent(std::function<void(int)> runCommand);
    ~HeaderComponent() override;

    /** Enables or disables the button of a command, as the command's own state says. */
    void setCommandEnabled(int command, bool enabled);

    const ProgramNameDisplayComponent& getDisplay() const noexcept { return display; }
    ui::ImageTextButton& getButton(int index) { return buttons[(size_t) index]; }

    void paint(juce::Graphics&) override;

private:
    void currentProgramDataChanged() override { updateDisplay(); }
    void dataChanged() override { updateDisplay(); }
    void rightPanePageChanged() override {}
    void updateDisplay();

    std::function<void(int)> runCommand;
    ProgramNameDisplayComponent display;
    std::array<ui::ImageTextButton, numButtons> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(HeaderComponent)
};
