/*
 * Runs a MIDI transfer in a modal window. showModal builds the dialog and its window; the first
 * time the dialog becomes visible it opens the ports, waiting for a running device scan if needed,
 * then either starts the transfer thread or reports closed ports through an async update. The
 * process's change notifications refresh progress, status and detail and switch the dialog between
 * two heights. The thread's finish either ends the loop on success or swaps Cancel for OK. The
 * file-level runningDialog lets abandonRunning reach the dialog that showModal is showing, and
 * afterAbandoned holds the callback posted once that dialog is gone.
 */
#include "ui/dialog/MidiCommunicationDialog.h"

#include "application/ModalDialogState.h"
#include "localisation/LocalisationTable.h"
#include "midi/MidiDeviceManager.h"
#include "ui/lookandfeel/FontLibrary.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/window/MainWindowAnchor.h"

namespace solmira::ui
{
namespace
{
// Set only while showModal's modal loop runs, so abandonRunning finds null at any other time.
MidiCommunicationDialog* runningDialog = nullptr;
std::function<void()> afterAbandoned;

constexpr int margin = 20;
constexpr int contentWidth = 420;

/** The dialog's window: no title-bar buttons, so the dialog alone decides when it closes. */
class DialogWithNoCloseButton : public juce::DocumentWindow
{
public:
    // The 0 for the required buttons gives a title bar with no minimise, maximise or close button;
    // true puts the window on the desktop.
    explicit DialogWithNoCloseButton(const juce::String& title)
        : juce::DocumentWindow(title, SolmiraColours::defaultColour(SolmiraColours::panelBackground), 0, true)
    {
    }
};
} // namespace

MidiCommunicationDialog::MidiCommunicationDialog(midi::MidiCommunicationProcess& processToRun)
    : juce::Component("MidiCommunicationDialog")
    , process(processToRun)
{
    setLookAndFeel(&lookAndFeel);
    auto* fonts = FontLibrary::getInstance();

    statusLabel.setName("StatusMessage");
    statusLabel.setFont(fonts->getFont("MidiCommunicationDialogStatus"));
    statusLabel.setJustificationType(juce::Justification::centredTop);
    statusLabel.setEditable(false);
    addAndMakeVisible(statusLabel);

    detailEditor.setName("DetailMessage");
    detailEditor.setFont(fonts->getFont("MidiCommunicationDialogDetail"));
    detailEditor.setReadOnly(true);
    detailEditor.setCaretVisible(false);
    detailEditor.setMultiLine(true, true);
    detailEditor.setPopupMenuEnabled(false);
    addChildComponent(detailEditor);

    cancelButton.setName("CancelButton");
    cancelButton.setButtonText(localisation::getLocalisedString("CommonCancel"));
    // The button is disabled first so that repeated clicks do nothing more. cancelRequested also
    // covers the wait for a device scan: deviceScanFinished then ends the dialog instead of
    // opening the ports.
    cancelButton.onClick = [this]
    {
        cancelButton.setEnabled(false);
        cancelRequested = true;
        if (thread != nullptr)
            thread->signalThreadShouldExit();
    };
    cancelButton.addShortcut(juce::KeyPress(juce::KeyPress::escapeKey));
    addChildComponent(cancelButton);
    cancelButton.setVisible(process.isCancelable());

    okButton.setName("Button");
    // Starts captioned Cancel, disabled and hidden; showOkButton later renames it OK and shows it.
    okButton.setButtonText(localisation::getLocalisedString("CommonCancel"));
    okButton.setEnabled(false);
    // succeeded picks the result, so a failed transfer that the user acknowledges with OK closes
    // with canceled.
    okButton.onClick = [this]
    { endModalLoop(succeeded ? midi::MidiCommunicationResult::noError : midi::MidiCommunicationResult::canceled); };
    // Only the button on show takes its keys: OK once the transfer has ended, Cancel while it runs.
    okButton.addShortcut(juce::KeyPress(juce::KeyPress::returnKey));
    okButton.addShortcut(juce::KeyPress(juce::KeyPress::escapeKey));
    addChildComponent(okButton);

    progressBar.setName("ProgressBar");
    progressBar.setRange(0.0, 100.0, 1.0);
    progressBar.setSliderStyle(juce::Slider::LinearBar);
    progressBar.setTextBoxIsEditable(false);
    progressBar.setTextValueSuffix("%");
    addAndMakeVisible(progressBar);

    setSize(width, height);
    // The thread is only created here; it starts from visibilityChanged or deviceScanFinished,
    // once the ports have opened.
    thread = std::make_unique<midi::MidiCommunicationThread>(process);
    thread->addListener(this);
    process.addListener(this);
}

MidiCommunicationDialog::~MidiCommunicationDialog()
{
    // Drops any pending closed-ports report so handleAsyncUpdate cannot run on a dialog being
    // destroyed. The device manager listener is removed as well, because the dialog may still be
    // waiting for a scan. The thread's listener is removed before the thread is reset.
    cancelPendingUpdate();
    midi::MidiDeviceManager::getInstance()->removeListener(this);
    process.removeListener(this);
    thread->removeListener(this);
    thread.reset();
    setLookAndFeel(nullptr);
}

midi::MidiCommunicationResult MidiCommunicationDialog::showModal(const juce::String& title,
                                                                 midi::MidiCommunicationProcess& process)
{
    // A transfer started from inside another dialog leaves that dialog's mark alone.
    const application::ModalDialogScope scope;
    auto dialog = std::make_unique<MidiCommunicationDialog>(process);
    DialogWithNoCloseButton window(title);
    DefaultLookAndFeel windowLook;
    window.setLookAndFeel(&windowLook);
    window.setUsingNativeTitleBar(true);
    window.setContentNonOwned(dialog.get(), true);
    window.setResizable(false, false);
    window.centreAroundComponent(MainWindowAnchor::get(), window.getWidth(), window.getHeight());
    window.setVisible(true);
    // Set just before the blocking loop and cleared right after it. The result is read from
    // closingResult rather than from runModalLoop's return, because a loop ended by a quit carries
    // no result of its own.
    runningDialog = dialog.get();
    window.runModalLoop();
    runningDialog = nullptr;
    const auto result = dialog->closingResult;
    // The window does not own the content, so the content is detached before the dialog is
    // destroyed. The window's look is taken back before windowLook goes out of scope.
    window.clearContentComponent();
    dialog.reset();
    window.setLookAndFeel(nullptr);
    // std::exchange empties afterAbandoned so that a later showModal cannot run it again. Posting
    // it asynchronously means it runs only after this call has returned and the dialog is
    // destroyed.
    if (auto afterwards = std::exchange(afterAbandoned, {}))
        juce::MessageManager::callAsync(std::move(afterwards));
    return result;
}

bool MidiCommunicationDialog::abandonRunning(std::function<void()> afterwards)
{
    if (runningDialog == nullptr)
        return false;
    afterAbandoned = std::move(afterwards);
    // The thread is abandoned before the loop ends. The dialog itself is destroyed later, by
    // showModal, once runModalLoop returns.
    runningDialog->thread->abandon();
    runningDialog->endModalLoop(midi::MidiCommunicationResult::canceled);
    return true;
}

void MidiCommunicationDialog::resized()
{
    // Without detail text the bar sits at y 64 and the buttons at 104; with detail the editor
    // takes the band from 52 and pushes them to 114 and 154. OK and Cancel share one place because
    // only one of them shows at a time.
    statusLabel.setBounds(margin, 24, contentWidth, 40);
    auto y = 64;
    if (process.getDetailText().isNotEmpty())
    {
        detailEditor.setBounds(margin, 52, contentWidth, 45);
        y = 114;
    }
    progressBar.setBounds(margin, y, contentWidth, 24);
    okButton.setBounds(352, y + 40, 88, 24);
    cancelButton.setBounds(352, y + 40, 88, 24);
}

void MidiCommunicationDialog::visibilityChanged()
{
    // The started flag makes the ports open only on the first showing; later hiding and showing
    // does nothing.
    if (!isVisible() || started)
        return;
    started = true;
    auto* manager = midi::MidiDeviceManager::getInstance();
    const auto opened = manager->openPorts();
    // If opening failed only because a scan is still running, the dialog waits for
    // deviceScanFinished instead of reporting closed ports now.
    if (!opened && midi::deviceScanInProgress)
        manager->addListener(this);
    else
        startOrReportClosedPorts(opened);
}

// The scan that opening the ports started has ended: try once more.
void MidiCommunicationDialog::deviceScanFinished()
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    // The dialog removes itself first, so one finished scan leads to exactly one retry; a second
    // failure is reported at once.
    manager->removeListener(this);
    if (cancelRequested)
        endModalLoop(midi::MidiCommunicationResult::canceled);
    else
        startOrReportClosedPorts(manager->openPorts());
}

void MidiCommunicationDialog::startOrReportClosedPorts(bool portsOpened)
{
    // Closed ports are reported through triggerAsyncUpdate, so the message appears from
    // handleAsyncUpdate on a later pass of the message loop.
    if (portsOpened)
        thread->startThread();
    else
        triggerAsyncUpdate();
}

void MidiCommunicationDialog::handleAsyncUpdate()
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    // With auto scan off the instrument is treated as found, so the message blames the port rather
    // than a missing device.
    const auto found = !manager->isAutoScan() || manager->isDeviceFound();
    statusLabel.setText(
        localisation::getLocalisedString(found ? "ConnectionErrorFailedToOpenPort" : "ConnectionErrorNotFoundsolmira"),
        juce::dontSendNotification);
    // The error replaces any detail text, and OK replaces Cancel so that the user can close the
    // dialog.
    detailEditor.clear();
    detailEditor.setVisible(false);
    showOkButton();
    fitHeight(height);
    resized();
}

void MidiCommunicationDialog::processChanged()
{
    // Progress is taken as a fraction: 0.5 from the process sets the bar to 50, shown as "50%".
    progressBar.setValue(process.getProgress() * 100.0, juce::dontSendNotification);
    statusLabel.setText(process.getStatusText(), juce::dontSendNotification);
    const auto detail = process.getDetailText();
    detailEditor.setText(detail, false);
    detailEditor.setVisible(detail.isNotEmpty());
    // Non-empty detail switches the height from 150 to 193 and back when it is empty; fitHeight
    // lays out the children again in both cases.
    fitHeight(detail.isNotEmpty() ? heightWithDetail : height);
}

void MidiCommunicationDialog::threadFinished()
{
    // A timeout is reported to the device manager before the result is judged.
    if (thread->getResult() == midi::MidiCommunicationResult::timeout)
        midi::MidiDeviceManager::getInstance()->transferTimedOut();
    // The process decides which thread results count as success. On success the dialog closes by
    // itself, because keepOpenOnSuccess is false here.
    succeeded = process.isSuccess(thread->getResult());
    if (succeeded && !keepOpenOnSuccess)
    {
        endModalLoop(midi::MidiCommunicationResult::noError);
        return;
    }
    showOkButton();
}

void MidiCommunicationDialog::showOkButton()
{
    okButton.setButtonText(localisation::getLocalisedString("CommonOK"));
    okButton.setVisible(true);
    okButton.setEnabled(true);
    cancelButton.setVisible(false);
}

// When the height changes, setSize triggers resized; when it does not, resized is called directly,
// so the layout is refreshed either way.
void MidiCommunicationDialog::fitHeight(int newHeight)
{
    if (getHeight() != newHeight)
        setSize(width, newHeight);
    else
        resized();
}

void MidiCommunicationDialog::endModalLoop(midi::MidiCommunicationResult result)
{
    closingResult = result;
    // Exits through the enclosing DocumentWindow. While the dialog sits in no such window, only
    // closingResult changes.
    if (auto* window = findParentComponentOfClass<juce::DocumentWindow>())
        window->exitModalState(static_cast<int>(result));
}
} // namespace solmira::ui
