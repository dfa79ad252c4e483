#pragma once

#include "application/RightPanePageModel.h"
#include "application/commands/CommandId.h"
#include "data/CurrentProgramData.h"
#include "data/DataChangeBroadcaster.h"
#include "ui/lookandfeel/ImageTextButton.h"
#include "ui/mainwindow/InstrumentLampComponent.h"
#include "ui/mainwindow/ProgramNameDisplayComponent.h"

#include <array>
#include <functional>

namespace solmira::ui
{
/** The strip above the tabs: the logo, the program display with the instrument's lamps and the six
    transfer buttons. Shows the current program and follows its changes; the buttons ask their
    commands to run. */
class HeaderComponent : public juce::Component,
                        private data::CurrentProgramDataObserver,
                        private data::DataChangeObserver,
                        private application::RightPanePageModelObserver
{
public:
    /** The commands behind the buttons. */
    enum Command
    {
        receiveLibrary = application::CommandId::midiReceiveLibrary,
        writeLibrary = application::CommandId::midiWriteLibrary,
        receiveProgram = application::CommandId::midiReceiveProgram,
        writeProgram = application::CommandId::midiWriteProgram,
        receiveUserData = application::CommandId::midiReceiveUserData,
        writeUserData = application::CommandId::midiWriteUserData
    };
    static constexpr int numButtons = 6;

    /** runCommand is called with a Command when its button is clicked. */
    explicit HeaderComponent(std::function<void(int)> runCommand);
    ~HeaderComponent() override;

    /** Enables or disables the button of a command, as the command's own state says. */
    void setCommandEnabled(int command, bool enabled);

    const ProgramNameDisplayComponent& getDisplay() const noexcept { return display; }
    ImageTextButton& getButton(int index) { return buttons[(size_t) index]; }

    void paint(juce::Graphics&) override;

private:
    void currentProgramDataChanged() override { updateDisplay(); }
    void dataChanged() override { updateDisplay(); }
    void rightPanePageChanged() override {}
    void updateDisplay();

    std::function<void(int)> runCommand;
    ProgramNameDisplayComponent display;
    InstrumentLampComponent lamps;
    std::array<ImageTextButton, numButtons> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(HeaderComponent)
};
} // namespace solmira::ui
