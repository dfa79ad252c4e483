#include "ui/dialog/DebugWindow.h"

#include "application/ApplicationUndoManager.h"
#include "application/ModalDialogState.h"
#include "application/SelectedTabStatus.h"
#include "base/ProductVersion.h"
#include "data/SelectedProgramStatus.h"
#include "data/TuningEditState.h"
#include "localisation/LocalisationTable.h"
#include "midi/MidiDeviceManager.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
DebugWindow* openWindow = nullptr;

juce::String yesNo(bool value)
{
    return localisation::getLocalisedString(value ? "DebugYes" : "DebugNo");
}

/** The start of a line: the localised caption of id and a colon. */
juce::String caption(const char* id)
{
    return localisation::getLocalisedString(id) + ": ";
}
} // namespace

void DebugWindow::show()
{
    if (openWindow == nullptr)
        openWindow = new DebugWindow();
    openWindow->toFront(true);
}

DebugWindow* DebugWindow::getOpenWindow() noexcept
{
    return openWindow;
}

DebugWindow::DebugWindow()
    : juce::DocumentWindow(localisation::getLocalisedString("DebugWindowTitle"),
                           SolmiraColours::defaultColour(SolmiraColours::debugWindowBackground),
                           juce::DocumentWindow::closeButton)
{
    text.setMultiLine(true);
    text.setReadOnly(true);
    text.setFont(juce::Font(juce::Font::getDefaultMonospacedFontName(), 13.0f, juce::Font::plain));
    text.setColour(juce::TextEditor::backgroundColourId, findColour(SolmiraColours::listBackground));
    text.setColour(juce::TextEditor::textColourId, findColour(SolmiraColours::text));
    text.setSize(460, 300);
    setContentNonOwned(&text, true);
    setUsingNativeTitleBar(true);
    setResizable(true, false);
    centreWithSize(getWidth(), getHeight());
    timerCallback();
    setVisible(true);
    startTimer(500);
}

DebugWindow::~DebugWindow()
{
    stopTimer();
    clearContentComponent();
    openWindow = nullptr;
}

void DebugWindow::closeButtonPressed()
{
    // Nothing of the window is used after this callback returns.
    delete this;
}

void DebugWindow::timerCallback()
{
    const auto state = describeState();
    if (text.getText() != state)
        text.setText(state, false);
}

juce::String DebugWindow::describeState()
{
    juce::StringArray lines;
    lines.add(localisation::getLocalisedString("CommonApplicationName") + " " +
              juce::String(base::getProductVersion()));
    if (auto* devices = midi::MidiDeviceManager::getInstanceWithoutCreating())
    {
        lines.add(caption("DebugAutoPortSearch") + yesNo(devices->isAutoScan()));
        lines.add(caption("DebugSearchCompleted") + yesNo(devices->isScanCompleted()));
        lines.add(caption("DebugInstrumentFound") + yesNo(devices->isDeviceFound()));
        lines.add(caption("DebugPortsOpen") + yesNo(devices->arePortsOpen()));
        lines.add(caption("DebugInputDeviceIndex") + juce::String(devices->getInDeviceIndex()));
        lines.add(caption("DebugOutputDeviceIndex") + juce::String(devices->getOutDeviceIndex()));
    }
    else
    {
        lines.add(localisation::getLocalisedString("DebugMidiNotStarted"));
    }
    const auto& selection = data::SelectedProgramStatus::getInstance()->getSelection();
    lines.add(caption("DebugSelectedPrograms") + juce::String((int) selection.size()) +
              (selection.empty() ? juce::String()
                                 : ", " + localisation::getLocalisedString("DebugFirstSelected") + " " +
                                       juce::String(selection.front() + 1)));
    lines.add(caption("DebugPage") + juce::String(application::SelectedTabStatus::getInstance()->getTab()));
    auto* tuning = data::TuningEditState::getInstance();
    lines.add(caption("DebugTuningSlot") + juce::String(tuning->getSelectedSlot()) + ", " +
              caption("DebugLiveChangesHeld") + yesNo(tuning->isTransmissionHeld()));
    lines.add(caption("DebugModalDialogOpen") + yesNo(application::ModalDialogState::getInstance()->isModal()));
    auto* undo = application::ApplicationUndoManager::getInstance();
    lines.add(caption("DebugUndo") + yesNo(undo->canUndo()) + ", " + caption("DebugRedo") + yesNo(undo->canRedo()));
    return lines.joinIntoString("\n");
}
} // namespace solmira::ui
