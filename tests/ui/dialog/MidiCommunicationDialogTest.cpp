/*
 * Runs MidiCommunicationDialog::showModal twice: once with a real tuning receive against a
 * loopback emulator, and once with a process that always fails. A DialogWatcher callback inspects
 * the dialog while it is modal. The failure tests' callbacks click OK and return true, and then
 * expect watcher.acted. SetUp loads fonts and sets both instrument ports to solmira. TearDown
 * deletes the device manager, so each test starts fresh.
 */
#include "ui/dialog/MidiCommunicationDialog.h"
#include "application/ModalDialogState.h"
#include "data/tuning/TuneOctData.h"
#include "midi/emulator/LoopbackInstrumentEmulator.h"
#include "midi/transfer/ReceiveTuningProcess.h"
#include "support/DialogWatcher.h"
#include "support/InstrumentPorts.h"
#include "ui/lookandfeel/FontLibrary.h"

#include <gtest/gtest.h>

namespace
{
using Result = solmira::midi::MidiCommunicationResult;
using solmira::test::DialogWatcher;
using solmira::ui::MidiCommunicationDialog;

/** Ends with a failure after showing a status and a detail text. */
class FailingProcess : public solmira::midi::MidiCommunicationProcess
{
public:
    // Sets a status, a detail and half progress, then returns writeError, which isSuccess rejects,
    // so the dialog shows its failure view.
    Result execute() override
    {
        setStatusText("Failed to write data to the solmira.");
        setDetailText("Please check tuning or any MIDI dump has finished.");
        setProgress(0.5f);
        return Result::writeError;
    }
    bool isSuccess(Result code) const override { return code == Result::noError; }
    juce::String getTitle() const override { return "failing"; }
    // Cancelable, yet the failure view is expected to hide Cancel and show OK.
    bool isCancelable() const override { return true; }
};

class MidiCommunicationDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Fonts are registered before any dialog is built, so the measured heights and positions
        // are checked against loaded fonts.
        solmira::ui::setUpFontLibrary();
        solmira::ui::registerFonts();
        solmira::test::useInstrumentPorts("solmira", "solmira");
    }
    void TearDown() override { delete solmira::midi::MidiDeviceManager::getInstanceWithoutCreating(); }
};

TEST_F(MidiCommunicationDialogTest, ASucceedingTransferClosesByItselfWithoutAnOkButton)
{
    solmira::midi::LoopbackInstrumentEmulator instrument("solmira");
    solmira::data::TuneOctData received;
    solmira::midi::ReceiveTuneOctProcess process(2, received);
    bool okEverShown = false;
    DialogWatcher watcher(
        [&](MidiCommunicationDialog& dialog)
        {
            // Checked on every call, so an OK button that showed even briefly fails the test.
            okEverShown = okEverShown || dialog.getOkButton().isVisible();
            EXPECT_TRUE(solmira::application::ModalDialogState::getInstance()->isModal());
            // Returning false keeps the watcher calling; each call also confirms that
            // ModalDialogState reports modal while the dialog is up.
            return false;
        });
    EXPECT_EQ(MidiCommunicationDialog::showModal("Receive", process), Result::noError);
    EXPECT_FALSE(okEverShown);
    // The modal state is cleared once showModal returns.
    EXPECT_FALSE(solmira::application::ModalDialogState::getInstance()->isModal());
}

TEST_F(MidiCommunicationDialogTest, AFailureKeepsItsTextsAndWaitsForOk)
{
    solmira::midi::LoopbackInstrumentEmulator instrument("solmira");
    FailingProcess process;
    DialogWatcher watcher(
        [](MidiCommunicationDialog& dialog)
        {
            // The watcher waits until the failure view has shown OK.
            if (!dialog.getOkButton().isVisible())
                return false;
            EXPECT_FALSE(dialog.getCancelButton().isVisible());
            EXPECT_EQ(dialog.getStatusLabel().getText(), "Failed to write data to the solmira.");
            EXPECT_TRUE(dialog.getDetailEditor().isVisible());
            // The detail text makes the dialog grow to heightWithDetail, with the progress bar at
            // y 114.
            EXPECT_EQ(dialog.getHeight(), MidiCommunicationDialog::heightWithDetail) << "grown for the detail";
            EXPECT_EQ(dialog.getProgressBar().getY(), 114);
            dialog.getOkButton().triggerClick();
            return true;
        });
    // Closing a failure with OK makes showModal return canceled, not the process's writeError.
    EXPECT_EQ(MidiCommunicationDialog::showModal("Send", process), Result::canceled);
    EXPECT_TRUE(watcher.acted);
}

TEST_F(MidiCommunicationDialogTest, WithoutTheInstrumentItSaysItIsNotConnected)
{
    // With auto-scan on and no emulator, no instrument is found: the status is the not-connected
    // text rather than the process's, and progress stays at 0.
    solmira::midi::MidiDeviceManager::getInstance()->setAutoScan(true);
    FailingProcess process;
    DialogWatcher watcher(
        [](MidiCommunicationDialog& dialog)
        {
            if (!dialog.getOkButton().isVisible())
                return false;
            EXPECT_EQ(dialog.getStatusLabel().getText(), "solmira is not connected.");
            EXPECT_EQ(dialog.getProgressBar().getValue(), 0.0);
            // No detail is shown here, so the dialog keeps its normal height.
            EXPECT_EQ(dialog.getHeight(), MidiCommunicationDialog::height);
            dialog.getOkButton().triggerClick();
            return true;
        });
    EXPECT_EQ(MidiCommunicationDialog::showModal("Send", process), Result::canceled);
    EXPECT_TRUE(watcher.acted);
}
} // namespace
