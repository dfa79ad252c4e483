/*
 * Runs the instrument transfer menu commands against a loopback emulator and compares the
 * emulator's memory with the library. SetUp routes every progress dialog through
 * RecordingDialogRunner, which runs the normal dialog and appends each result. That lets a test
 * count the transfers and see how each ended. Faults armed on the emulator drive the refused and
 * cancelled paths, with DialogWatcher pressing the dialog's buttons. The last test shows that the
 * start-up reception is neither an edit nor undoable, while a later one is both.
 */
#include "application/commands/TransferCommands.h"
#include "application/ApplicationUndoManager.h"
#include "application/DataEditStatus.h"
#include "application/commands/CommandId.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "data/TuningEditState.h"
#include "midi/emulator/EmulatorFaults.h"
#include "midi/emulator/LoopbackInstrumentEmulator.h"
#include "midi/transfer/MidiCommunicationManager.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "support/DialogWatcher.h"
#include "support/InstrumentPorts.h"
#include "support/TestSettingsFolder.h"
#include "ui/lookandfeel/FontLibrary.h"
#include "ui/menu/ApplicationMenuCommands.h"

#include <gtest/gtest.h>

namespace
{
using Result = solmira::midi::MidiCommunicationResult;
namespace Id = solmira::application::CommandId;
using solmira::data::DataCenter;
using solmira::midi::EmulatorFault;

/** The progress dialog, recording what each transfer ended with. */
class RecordingDialogRunner : public solmira::ui::MidiCommunicationDialogRunner
{
public:
    // Keeps a reference to the fixture's vector. TearDown removes the runner before that vector is
    // destroyed.
    explicit RecordingDialogRunner(std::vector<Result>& resultsToFill)
        : results(resultsToFill)
    {
    }

    Result run(const juce::String& title, solmira::midi::MidiCommunicationProcess& process) override
    {
        // Delegates to the normal dialog, then returns the same result it recorded.
        results.push_back(MidiCommunicationDialogRunner::run(title, process));
        return results.back();
    }

private:
    std::vector<Result>& results;
};

// Turns bytes into a vector so EXPECT_EQ can compare two memories and print them on failure.
std::vector<juce::uint8> bytesOf(const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const juce::uint8*>(block.getData());
    return {data, data + block.getSize()};
}

template <class Record> std::vector<juce::uint8> bytesOf(const Record& record)
{
    return {record.begin(), record.end()};
}

class TransferCommandsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        solmira::ui::setUpFontLibrary();
        solmira::ui::registerFonts();
        // Both ports carry the same name as the emulator built in the fixture.
        solmira::test::useInstrumentPorts("solmira", "solmira");
        // Turned off so no confirmation alert stops a write command.
        solmira::preferences::PreferencesData::getInstance()->setBool(
            solmira::preferences::PreferenceKeys::warnBeforeWriting, false);
        solmira::midi::MidiCommunicationManager::getInstance()->setRunner(
            std::make_unique<RecordingDialogRunner>(results));
        DataCenter::getInstance()->initializeLibrary();
        undoManager().clearUndoHistory();
        // Program 3 is selected, so the single-program commands act on it.
        solmira::data::SelectedProgramStatus::getInstance()->setSelection({3});
    }

    void TearDown() override
    {
        solmira::midi::MidiCommunicationManager::getInstance()->setRunner(nullptr);
        // Deleting a null pointer does nothing if no device manager was made.
        delete solmira::midi::MidiDeviceManager::getInstanceWithoutCreating();
        undoManager().clearUndoHistory();
        solmira::data::SelectedProgramStatus::getInstance()->setSelection({0});
        // Puts back the tuning slot that some tests change.
        solmira::data::TuningEditState::getInstance()->setSelectedSlot(solmira::data::TuningEditState::firstScaleSlot);
    }

    /** Runs a command as the menu does; the transfer shows its progress dialog. */
    void perform(int command)
    {
        juce::ApplicationCommandTarget::InvocationInfo info(command);
        // A failing ASSERT here returns only from this helper. The test carries on.
        ASSERT_TRUE(commands.perform(info));
    }

    static solmira::application::ApplicationUndoManager& undoManager()
    {
        return *solmira::application::ApplicationUndoManager::getInstance();
    }

    // Returned by value, so each call shows the memory at that moment.
    solmira::midi::InstrumentMemory memory() { return instrument.getEmulator().getMemory(); }

    // Members are built in declaration order, so the settings folder exists before the emulator
    // and commands and outlives them.
    solmira::test::TestSettingsFolder settings;
    solmira::midi::LoopbackInstrumentEmulator instrument{"solmira"};
    solmira::ui::ApplicationMenuCommands commands;
    std::vector<Result> results;
};

TEST_F(TransferCommandsTest, EveryTransferCommandMovesItsDataThroughTheProgressDialog)
{
    auto* center = DataCenter::getInstance();
    center->program(3).setName("Sent");
    perform(Id::midiWriteProgram);
    EXPECT_EQ(bytesOf(memory().program(3)), bytesOf(center->program(3).getRecord()));

    center->program(3).setName("Local");
    // Receiving program 3 brings back the name written just before and overwrites the local edit.
    // Undo restores the local name.
    perform(Id::midiReceiveProgram);
    EXPECT_EQ(center->program(3).getName().trimEnd(), "Sent");
    undoManager().undo();
    EXPECT_EQ(center->program(3).getName().trimEnd(), "Local");

    // Program 100 is not selected; only the whole-library write covers it.
    center->program(100).setName("Whole");
    perform(Id::midiWriteLibrary);
    EXPECT_EQ(bytesOf(memory().program(100)), bytesOf(center->program(100).getRecord()));
    center->program(100).setName("Changed");
    perform(Id::midiReceiveLibrary);
    EXPECT_EQ(center->program(100).getName().trimEnd(), "Whole");

    solmira::data::TuningEditState::getInstance()->setSelectedSlot(7); // user scale tuning 2
    center->tuneScale(1).setEntry(60, 62, 4000);
    perform(Id::midiWriteTuning);
    EXPECT_EQ(bytesOf(memory().tuneScale(1)), bytesOf(center->tuneScale(1).getRecord()));

    solmira::data::TuneOctData remote;
    remote.setEntry(4, 7, 123);
    // Changes the emulator's memory directly, not through a transfer.
    instrument.getEmulator().changeMemory(
        [&](solmira::midi::InstrumentMemory& stored)
        { stored.tuneOct(2).replaceAll(remote.getRecord().data(), remote.getRecord().size()); });
    solmira::data::TuningEditState::getInstance()->setSelectedSlot(2); // user octave tuning 3
    // Cleared so the undo below reverts only the reception.
    undoManager().clearUndoHistory();
    perform(Id::midiReceiveTuning);
    EXPECT_EQ(center->tuneOct(2).getRecord(), remote.getRecord());
    undoManager().undo();
    EXPECT_EQ(center->tuneOct(2).getRecord(), solmira::data::TuneOctData().getRecord())
        << "undo brings back the tuning from before the reception";

    perform(Id::midiReceiveUserData);
    perform(Id::midiWriteUserData);
    // Eight transfers ran: program, library and tuning both ways, then user data both ways.
    EXPECT_EQ(results, std::vector<Result>(8, Result::noError)) << "each dialog closed by itself on success";
}

TEST_F(TransferCommandsTest, ARefusedDumpShowsTheStatusAndWaitsForOkLeavingTheInstrumentAlone)
{
    const auto before = bytesOf(memory().program(3));
    // Every exchange is refused, so the write fails on its first dump.
    instrument.getEmulator().armFault(EmulatorFault::negativeAcknowledgement,
                                      solmira::midi::EmulatorFaults::everyExchange);
    DataCenter::getInstance()->program(3).setName("Refused");
    juce::String status;
    solmira::test::DialogWatcher watcher(
        [&](solmira::ui::MidiCommunicationDialog& dialog)
        {
            // Returning false keeps the watcher waiting until OK shows, which happens once the
            // transfer has ended with an error.
            if (!dialog.getOkButton().isVisible())
                return false;
            status = dialog.getStatusLabel().getText();
            dialog.getOkButton().triggerClick();
            return true;
        });
    perform(Id::midiWriteProgram);
    EXPECT_TRUE(watcher.acted);
    EXPECT_FALSE(status.isEmpty());
    // The refused write leaves the instrument's copy of program 3 as it was.
    EXPECT_EQ(bytesOf(memory().program(3)), before);
    EXPECT_EQ(results, std::vector<Result>{Result::canceled});
}

TEST_F(TransferCommandsTest, CancelDuringALibraryReceptionChangesNothing)
{
    DataCenter::getInstance()->program(0).setName("Kept");
    // Slow enough that the press lands in the middle of the transfer.
    instrument.getEmulator().armFault(EmulatorFault::lateAnswer, solmira::midi::EmulatorFaults::everyExchange, 10);
    bool cancelled = false;
    solmira::test::DialogWatcher watcher(
        [&cancelled](solmira::ui::MidiCommunicationDialog& dialog)
        {
            // Cancels once, as soon as 5% of the transfer is done. The flag stops a second press.
            if (!cancelled && dialog.getProgressBar().getValue() >= 0.05)
            {
                dialog.getCancelButton().triggerClick();
                cancelled = true;
            }
            // A cancelled transfer ends as a failed one: the dialog waits for OK.
            if (!dialog.getOkButton().isVisible())
                return false;
            dialog.getOkButton().triggerClick();
            return true;
        });
    perform(Id::midiReceiveLibrary);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(results, std::vector<Result>{Result::canceled});
    // A cancelled reception keeps the library untouched and leaves no undo step.
    EXPECT_EQ(DataCenter::getInstance()->program(0).getName().trimEnd(), "Kept");
    EXPECT_FALSE(undoManager().canUndo());
}

// The reception at start-up is where the work starts: quitting right after asks nothing, and Undo
// cannot turn the received programs back into "Init Program". A reception the user asks for later
// is an edit.
TEST_F(TransferCommandsTest, TheReceptionAtStartIsTheStartingPointAndALaterOneAnEdit)
{
    solmira::data::ProgramData named;
    named.setName("On The Synth");
    instrument.getEmulator().changeMemory(
        [&named](solmira::midi::InstrumentMemory& stored)
        { stored.program(5) = juce::MemoryBlock(named.getRecord().data(), named.getRecord().size()); });
    // The emulator's program 5 carries a new name, so a successful reception can be seen in the
    // library.
    ASSERT_TRUE(solmira::application::TransferCommands().receiveStartingPoint());
    EXPECT_EQ(DataCenter::getInstance()->program(5).getName().trimEnd(), "On The Synth");
    EXPECT_FALSE(solmira::application::DataEditStatus::getInstance()->isModified());
    EXPECT_FALSE(undoManager().canUndo());
    // Two dialogs ran, both successful.
    EXPECT_EQ(results, std::vector<Result>(2, Result::noError)) << "the library, then the user data";

    perform(Id::midiReceiveLibrary);
    EXPECT_TRUE(solmira::application::DataEditStatus::getInstance()->isModified());
    EXPECT_TRUE(undoManager().canUndo());
    // Cleared so the modified flag does not carry into later tests.
    solmira::application::DataEditStatus::getInstance()->clearModified();
}
} // namespace
