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
namespace Format = x40718_midi::SysExFormat;

class UserSlotCopyOnTheInstrumentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        solmira_test::useInstrumentPorts("solmira", "solmira");
        solmira_test::UserSlots::reset();
    }
    void TearDown() override
    {
        delete midi::MidiDeviceManager::getInstanceWithoutCreating();
        solmira_test::UserSlots::reset();
    }

    int send(x40718_data::UserData& userData)
    {
        x40718_midi::WriteUserDataProcess process(userData);
        runner.run(process.getTitle(), process);
        return runner.getLastResultCode();
    }

    x40718_midi::LoopbackInstrumentEmulator instrument{"solmira", 9};
    midi::HeadlessMidiCommunicationRunner runner;
};

// The slots as the instrument reported them: its own units are known by their headers alone.
TEST_F(UserSlotCopyOnTheInstrumentTest, SendingAfterACopyLeavesTheSourceWhereItWas)
{
    const auto& oscillators = x40718_ui::UserUnitFamily::of(x40718_data::UserUnitKind::oscillator);
    const auto onBoard = solmira_test::UserSlots::unitNamed(oscillators, "On Board");
    const auto sent = solmira_test::UserSlots::unitNamed(oscillators, "Sent");
    instrument.getEmulator().changeMemory(
        [&](x40718_midi::InstrumentMemory& memory)
        {
            memory.userSlot(Format::Module::oscillator, 0) = onBoard;
            memory.userSlot(Format::Module::oscillator, 1) = sent;
        });
    auto& userData = x40718_data::DataCenter::getInstance()->getUserData();
    userData.oscillator(0) = x40718_data::UserOscData(0, onBoard.getData(), x40718_data::UserUnitHeader::size);
    userData.oscillator(1) = x40718_data::UserOscData(sent);
    userData.oscillator(1).setDeviceSlot(1);

    x40718_ui::UserOscListController(userData).dragCopy({{6, 0}, {4, 1}});
    ASSERT_EQ(send(userData), 0);

    const auto memory = instrument.getEmulator().getMemory();
    EXPECT_EQ(memory.userSlot(Format::Module::oscillator, 0), onBoard);
    EXPECT_EQ(memory.userSlot(Format::Module::oscillator, 1), sent);
    EXPECT_EQ(memory.userSlot(Format::Module::oscillator, 4), sent) << "the copy was written";
    EXPECT_EQ(memory.userSlot(Format::Module::oscillator, 6).getSize(), 0u) << "a header alone is not copied";
    EXPECT_EQ(userData.oscillator(0).getDeviceSlot(), 0);
    EXPECT_EQ(userData.oscillator(4).getDeviceSlot(), 4);
}
} // namespace
