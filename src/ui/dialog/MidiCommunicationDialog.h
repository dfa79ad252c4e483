#pragma once

#include "midi/MidiDeviceManagerListener.h"
#include "midi/communication/MidiCommunicationProcess.h"
#include "midi/communication/MidiCommunicationProcessObserver.h"
#include "midi/communication/MidiCommunicationRunner.h"
#include "midi/communication/MidiCommunicationThread.h"
#include "midi/communication/MidiCommunicationThreadListener.h"
#include "ui/dialog/ProgressBarComponent.h"
#include "ui/lookandfeel/DefaultLookAndFeel.h"

namespace solmira::ui
{
/** The modal window a transfer runs in: opens the instrument's ports when shown (after the device
    scan that opening may start), runs the process on
    its own thread, shows progress, status and detail, lets the user cancel a cancelable transfer,
    closes by itself on success and waits for OK on failure. Message thread only.
*/
class MidiCommunicationDialog : public juce::Component,
                                private midi::MidiCommunicationProcessObserver,
                                private midi::MidiCommunicationThreadListener,
                                private midi::MidiDeviceManagerListener,
                                private juce::AsyncUpdater
{
public:
    static constexpr int width = 460;
    static constexpr int height = 150;
    static constexpr int heightWithDetail = 193;

    /** process must outlive the dialog. */
    explicit MidiCommunicationDialog(midi::MidiCommunicationProcess& process);
    ~MidiCommunicationDialog() override;

    /** Runs process in the modal dialog titled title, with the modal dialog state set meanwhile:
        noError when it succeeded, canceled for anything else. */
    static midi::MidiCommunicationResult showModal(const juce::String& title, midi::MidiCommunicationProcess& process);

    /** Gives up the transfer whose dialog shows, if one does: its thread is abandoned, the dialog
        closes with canceled, and afterwards runs once the dialog is gone. False, with afterwards
        dropped, when no transfer runs. For a quit that comes during a transfer. */
    static bool abandonRunning(std::function<void()> afterwards);

    juce::Button& getOkButton() noexcept { return okButton; }
    juce::Button& getCancelButton() noexcept { return cancelButton; }
    const juce::Label& getStatusLabel() const noexcept { return statusLabel; }
    const juce::TextEditor& getDetailEditor() const noexcept { return detailEditor; }
    const juce::Slider& getProgressBar() const noexcept { return progressBar; }

    void resized() override;
    void visibilityChanged() override;

private:
    void processChanged() override;
    void threadFinished() override;
    void deviceScanFinished() override;
    void startOrReportClosedPorts(bool portsOpened);
    void handleAsyncUpdate() override;
    void showOkButton();
    void fitHeight(int newHeight);
    void endModalLoop(midi::MidiCommunicationResult result);

    DefaultLookAndFeel lookAndFeel;
    midi::MidiCommunicationProcess& process;
    std::unique_ptr<midi::MidiCommunicationThread> thread;
    // What the dialog closes with; a modal loop ended by a quit returns no result of its own.
    midi::MidiCommunicationResult closingResult = midi::MidiCommunicationResult::canceled;
    const bool keepOpenOnSuccess = false;
    bool succeeded = false;
    bool started = false;
    bool cancelRequested = false;
    ProgressBarComponent progressBar;
    juce::TextButton okButton{{}, {}};
    juce::TextButton cancelButton{{}, {}};
    juce::Label statusLabel;
    juce::TextEditor detailEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiCommunicationDialog)
};

/** Runs the manager's transfers in the progress dialog. */
class MidiCommunicationDialogRunner : public midi::MidiCommunicationRunner
{
public:
    midi::MidiCommunicationResult run(const juce::String& title, midi::MidiCommunicationProcess& process) override
    {
        return MidiCommunicationDialog::showModal(title, process);
    }
};
} // namespace solmira::ui
