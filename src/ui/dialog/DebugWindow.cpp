/*
 * Keeps at most one debug window, through openWindow, which show() sets and the destructor clears.
 * The window displays a read-only monospaced text editor that it does not own. The text is filled
 * at construction and refreshed every 500 ms by timerCallback from describeState(), which reads
 * the MIDI, selection, page, tuning, modal-dialog and undo singletons. Closing the window deletes
 * it.
 */
#include "ui/dialog/DebugWindow.h"

#include "application/ApplicationUndoManager.h"
#include "application/ModalDialogState.h"
#include "application/SelectedTabStatus.h"
#include "base/ProductVersion.h"
#include "data/SelectedProgramStatus.h"
#include "data/TuningEditState.h"
#include "midi/MidiDeviceManager.h"

namespace solmira::ui
{
namespace
{
DebugWindow* openWindow = nullptr;

juce::String yesNo(bool value)
{
    return value ? "yes" : "no";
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
    : juce::DocumentWindow("Debug", juce::Colour(0xff1a1a1a), juce::DocumentWindow::closeButton)
{
    text.setMultiLine(true);
    text.setReadOnly(true);
    text.setFont(juce::Font(juce::Font::getDefaultMonospacedFontName(), 13.0f, juce::Font::plain));
    text.setColour(juce::TextEditor::backgroundColourId, juce::Colour(0xff111111));
    text.setColour(juce::TextEditor::textColourId, juce::Colour(0xffd3d3d3));
    text.setSize(460, 300);
    // The editor is a member, so it is not owned by the window; the destructor detaches it with
    // clearContentComponent before the member is destroyed.
    setContentNonOwned(&text, true);
    setUsingNativeTitleBar(true);
    setResizable(true, false);
    centreWithSize(getWidth(), getHeight());
    // Called once directly so the text is filled before the first timer tick.
    timerCallback();
    setVisible(true);
    startTimer(500);
}

DebugWindow::~DebugWindow()
{
    // The timer stops first, so no tick runs while the window is being taken apart.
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
    // The editor is rewritten only when the state changed, not on every tick.
    if (text.getText() != state)
        text.setText(state, false);
}

juce::String DebugWindow::describeState()
{
    juce::StringArray lines;
    lines.add("solmira Sound Librarian " + juce::String(base::getProductVersion()));
    // The MIDI manager is only looked up, not created, so opening this window never starts MIDI;
    // without it the window reports "not started".
    if (auto* devices = midi::MidiDeviceManager::getInstanceWithoutCreating())
    {
        lines.add("automatic port search: " + yesNo(devices->isAutoScan()));
        lines.add("search completed: " + yesNo(devices->isScanCompleted()));
        lines.add("instrument found: " + yesNo(devices->isDeviceFound()));
        lines.add("ports open: " + yesNo(devices->arePortsOpen()));
        lines.add("input device index: " + juce::String(devices->getInDeviceIndex()));
        lines.add("output device index: " + juce::String(devices->getOutDeviceIndex()));
    }
    else
    {
        lines.add("MIDI: not started");
    }
    const auto& selection = data::SelectedProgramStatus::getInstance()->getSelection();
    // The first entry is shown plus one, so a first entry of 0 reads as "first 1"; an empty
    // selection shows only the count.
    lines.add("selected programs: " + juce::String((int) selection.size()) +
              (selection.empty() ? juce::String() : ", first " + juce::String(selection.front() + 1)));
    lines.add("page: " + juce::String(application::SelectedTabStatus::getInstance()->getTab()));
    auto* tuning = data::TuningEditState::getInstance();
    lines.add("tuning slot: " + juce::String(tuning->getSelectedSlot()) +
              ", live changes held: " + yesNo(tuning->isTransmissionHeld()));
    lines.add("modal dialog open: " + yesNo(application::ModalDialogState::getInstance()->isModal()));
    auto* undo = application::ApplicationUndoManager::getInstance();
    lines.add("undo: " + yesNo(undo->canUndo()) + ", redo: " + yesNo(undo->canRedo()));
    return lines.joinIntoString("\n");
}
} // namespace solmira::ui
