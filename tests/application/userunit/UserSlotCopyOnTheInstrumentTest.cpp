/*
 * Checks that copying user oscillator slots in the list controller, then sending the user data to
 * a loopback instrument emulator, writes the copy and leaves the source slots as they were. The
 * fixture points the instrument ports at the emulator's name, resets the user slots before and
 * after each test, and deletes the MIDI device manager on teardown. send runs one write of the
 * whole user data through the headless runner and returns the result code it recorded last. The
 * test seeds both the emulator memory and the local user data, drags two rows, sends, and then
 * reads the emulator memory back.
 */
#include "application/userunit/UserListController.h"
#include "midi/MidiDeviceManager.h"
#include "midi/communication/HeadlessMidiCommunicationRunner.h"
#include "midi/emulator/LoopbackInstrumentEmulator.h"
#include "midi/sysex/SysExFormat.h"
#include "midi/transfer/WriteUserDataProcess.h"
#include "support/InstrumentPorts.h"
#include "support/TestSettingsFolder.h"
#include "support/UserSlots.h"

#include <gtest/gtest.h>

namespace
{
using Result = solmira::midi::MidiCommunicationResult;
namespace Format = solmira::midi::SysExFormat;

class UserSlotCopyOnTheInstrumentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        solmira::test::useInstrumentPorts("solmira", "solmira");
        solmira::test::UserSlots::reset();
    }
    void TearDown() override
    {
        // Deleting the instance lets the next test build its own connections; when no test created
        // one, this deletes a null pointer, which does nothing.
        delete solmira::midi::MidiDeviceManager::getInstanceWithoutCreating();
        solmira::test::UserSlots::reset();
    }

    Result send(solmira::data::UserData& userData)
    {
        solmira::midi::WriteUserDataProcess process(userData);
        runner.run(process.getTitle(), process);
        return runner.getLastResultCode();
    }

    // The name matches the ports chosen in SetUp, so the runner talks to this emulator.
    solmira::midi::LoopbackInstrumentEmulator instrument{"solmira", 9};
    solmira::midi::HeadlessMidiCommunicationRunner runner;
};

// The slots as the instrument reported them: its own units are known by their headers alone.
TEST_F(UserSlotCopyOnTheInstrumentTest, SendingAfterACopyLeavesTheSourceWhereItWas)
{
    const auto& oscillators = solmira::application::UserUnitFamily::of(solmira::data::UserUnitKind::oscillator);
    const auto onBoard = solmira::test::UserSlots::unitNamed(oscillators, "On Board");
    const auto sent = solmira::test::UserSlots::unitNamed(oscillators, "Sent");
    instrument.getEmulator().changeMemory(
        [&](solmira::midi::InstrumentMemory& memory)
        {
            memory.userSlot(Format::Module::oscillator, 0) = onBoard;
            memory.userSlot(Format::Module::oscillator, 1) = sent;
        });
    auto& userData = solmira::data::DataCenter::getInstance()->getUserData();
    // Passing the header size as the length keeps only the header bytes of onBoard, so local slot
    // 0 has no body that could be sent.
    userData.oscillator(0) = solmira::data::UserOscData(0, onBoard.getData(), solmira::data::UserUnitHeader::size);
    userData.oscillator(1) = solmira::data::UserOscData(sent);
    // Slot 1 is already on the instrument at slot 1, so its source must stay untouched there.
    userData.oscillator(1).setDeviceSlot(1);

    // Each pair reads as {destination, source}: row 0 is copied to row 6 and row 1 to row 4, as
    // the checks below confirm.
    solmira::application::UserOscListController(userData).dragCopy({{6, 0}, {4, 1}});
    ASSERT_EQ(send(userData), Result::noError);

    const auto memory = instrument.getEmulator().getMemory();
    EXPECT_EQ(memory.userSlot(Format::Module::oscillator, 0), onBoard);
    EXPECT_EQ(memory.userSlot(Format::Module::oscillator, 1), sent);
    EXPECT_EQ(memory.userSlot(Format::Module::oscillator, 4), sent) << "the copy was written";
    // A size of 0 shows that nothing reached slot 6 from the header-only source.
    EXPECT_EQ(memory.userSlot(Format::Module::oscillator, 6).getSize(), 0u) << "a header alone is not copied";
    // The source keeps device slot 0, and the written copy is bound to the device slot it was sent
    // to.
    EXPECT_EQ(userData.oscillator(0).getDeviceSlot(), 0);
    EXPECT_EQ(userData.oscillator(4).getDeviceSlot(), 4);
}
} // namespace
