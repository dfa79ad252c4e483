#include "../RecordingMidiListener.h"
#include "SysExExchange.h"
#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "file/container/LibraryFileReader.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/PresetFileReader.h"
#include "midi/CQTVMidi.h"
#include "midi/port/JackMidiBackEnd.h"
#include "midi/port/JackServer.h"
#include "midi/sysex/DeviceSearchMessage.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SysExGenerator.h"
#include "support/Bytes.h"
#include "support/EmulatorProcess.h"
#include "support/JackTestServer.h"
#include "support/ListedPorts.h"

#include <SolmiraResources.h>
#include <gtest/gtest.h>

namespace
{
using namespace x40718_midi;
using solmira_test::Bytes;
using solmira_test::EmulatorProcess;

constexpr int guardMs = 10000;
const std::string readyLine = "stop with Ctrl+C";

/** solmira-emulator on a JACK server of the test's own, reached through the port layer. */
class EmulatorOverJackTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!solmira_test::JackTestServer::isInstalled())
            GTEST_SKIP() << "jackd is not installed (scripts/install-deps installs jackd2)";
        midi::port::JackServer::silenceDiagnostics();
        server = std::make_unique<solmira_test::JackTestServer>();
        ASSERT_TRUE(server->isRunning()) << "jackd -n " << server->getName() << " did not accept clients";
        port.Create("MidiDevice");
        port.AddListener(&recorder);
    }

    void TearDown() override
    {
        port.RemoveAllListeners();
        port.MidiOutClose();
        port.MidiInClose();
    }

    /** Opens the port layer's input and output on the emulator's ports. */
    void connect()
    {
        const auto ports = solmira_test::waitForPortsContaining(*jackOnly, "solmira emulator");
        ASSERT_TRUE(port.MidiOutOpenByName(ports.out));
        ASSERT_TRUE(port.MidiInOpenByName(ports.in));
        ASSERT_TRUE(port.IsMidiOutOpen() && port.IsMidiInOpen())
            << jackOnly->getOutputNames().joinIntoString(", ") << " / "
            << jackOnly->getInputNames().joinIntoString(", ");
    }

    Bytes exchange(const juce::MemoryBlock& message) { return solmira_test::exchangeSysEx(port, recorder, message); }

    /** The record of a program as the emulator dumps it on request. */
    Bytes requestProgram(int number)
    {
        const auto dump = exchange(SysExGenerator(0, SysExFormat::instrumentFamilyCode).makeProgramDumpRequest(number));
        const auto information = analyzer.analyze(dump.data(), dump.size());
        EXPECT_EQ(information.kind, MessageKind::ProgramDump);
        return solmira_test::bytesOf(information.payload);
    }

    std::unique_ptr<solmira_test::JackTestServer> server;
    std::shared_ptr<midi::port::MidiBackEndList> jackOnly = std::make_shared<midi::port::MidiBackEndList>(
        std::vector<std::shared_ptr<midi::port::MidiBackEnd>>{std::make_shared<midi::port::JackMidiBackEnd>()});
    CQTVMidi port{jackOnly};
    solmira_test::RecordingMidiListener recorder;
    const MidiMessageAnalyzer analyzer{SysExFormat::instrumentFamilyCode};
};

TEST_F(EmulatorOverJackTest, AnswersASearchAndAProgramRequestAndSavesItsMemoryOnTermination)
{
    const juce::TemporaryFile library(".smralib");
    EmulatorProcess emulator(
        {"--jack", "--verbose", "--channel", "3", "--library", library.getFile().getFullPathName().toStdString()});
    ASSERT_TRUE(emulator.waitForOutput(readyLine, guardMs)) << emulator.getOutput();
    connect();

    const auto search = exchange(DeviceSearchMessage::makeRequest(17));
    EXPECT_EQ(DeviceSearchMessage::findReplyEcho(search.data(), search.size(), SysExFormat::instrumentFamilyCode,
                                                 SysExFormat::anyMemberCode),
              17);

    const SysExGenerator generator(2, SysExFormat::instrumentFamilyCode);
    const auto program = solmira_test::patternBytes(SysExFormat::programRecordSize);
    const auto acknowledgement = exchange(generator.makeProgramDump(42, solmira_test::blockOf(program)));
    EXPECT_EQ(analyzer.analyze(acknowledgement.data(), acknowledgement.size()).kind, MessageKind::DataLoadCompleted);
    const auto dump = exchange(generator.makeProgramDumpRequest(42));
    const auto information = analyzer.analyze(dump.data(), dump.size());
    EXPECT_EQ(information.kind, MessageKind::ProgramDump);
    EXPECT_EQ(information.number, 42);
    EXPECT_EQ(solmira_test::bytesOf(information.payload), program);

    EXPECT_EQ(emulator.stop(guardMs), 0) << emulator.getOutput();
    EXPECT_NE(emulator.getOutput().find("3: program request -> program dump (394 bytes)"), std::string::npos)
        << emulator.getOutput();
    x40718_data::LibraryData saved;
    ASSERT_EQ(x40718_file::LibraryFileReader(saved).read(library.getFile()), 0);
    const auto& record = saved.program(42).getRecord();
    EXPECT_EQ(Bytes(record.begin(), record.end()), program);
}

TEST_F(EmulatorOverJackTest, RefusesBadOptionsAndCountsTheFaultsItShowed)
{
    EmulatorProcess wrong({"--channel", "17"});
    EXPECT_EQ(wrong.waitForExit(guardMs), 2);

    EmulatorProcess emulator({"--jack", "--silent-on", "1"});
    ASSERT_TRUE(emulator.waitForOutput(readyLine, guardMs)) << emulator.getOutput();
    connect();
    const auto inquiry = SysExGenerator::makeDeviceInquiry();
    port.Out(static_cast<int>(inquiry.getSize()), static_cast<const std::uint8_t*>(inquiry.getData()));
    const auto search = exchange(DeviceSearchMessage::makeRequest(5));
    EXPECT_EQ(DeviceSearchMessage::findReplyEcho(search.data(), search.size(), SysExFormat::instrumentFamilyCode,
                                                 SysExFormat::anyMemberCode),
              5);
    const auto reply = exchange(inquiry);
    EXPECT_EQ(analyzer.analyze(reply.data(), reply.size()).kind, MessageKind::DeviceInquiryReply);
    EXPECT_EQ(recorder.getSysExMessages().size(), 2u) << "the first inquiry went unanswered";
    EXPECT_EQ(emulator.stop(guardMs), 0);
    EXPECT_NE(emulator.getOutput().find("silence acted 1 time(s)"), std::string::npos) << emulator.getOutput();
}

TEST_F(EmulatorOverJackTest, StartsWithTheFactoryProgramsUnlessItsLibraryExists)
{
    const juce::TemporaryFile archive(".smrapreset");
    ASSERT_TRUE(
        archive.getFile().replaceWithData(SolmiraResources::FactoryPresets_smrapreset,
                                          static_cast<size_t>(SolmiraResources::FactoryPresets_smrapresetSize)));
    auto factory = std::make_unique<x40718_data::PresetData>();
    ASSERT_EQ(x40718_file::PresetFileReader(*factory).read(archive.getFile()), 0);
    const auto recordOf = [](const x40718_data::ProgramData& program)
    { return Bytes(program.getRecord().begin(), program.getRecord().end()); };

    const juce::TemporaryFile existing(".smralib");
    auto library = std::make_unique<x40718_data::LibraryData>();
    library->program(0).setName("Kept Program");
    ASSERT_EQ(x40718_file::LibraryFileWriter(*library).write(existing.getFile()), 0);

    {
        SCOPED_TRACE("no library: the factory programs");
        EmulatorProcess emulator({"--jack", "--factory-programs"});
        ASSERT_TRUE(emulator.waitForOutput(readyLine, guardMs)) << emulator.getOutput();
        connect();
        EXPECT_EQ(requestProgram(0), recordOf(factory->program(0)));
        EXPECT_EQ(requestProgram(499), recordOf(factory->program(499)));
        EXPECT_EQ(emulator.stop(guardMs), 0) << emulator.getOutput();
    }
    port.MidiOutClose();
    port.MidiInClose();
    {
        SCOPED_TRACE("a library that exists: its programs");
        EmulatorProcess emulator(
            {"--jack", "--factory-programs", "--library", existing.getFile().getFullPathName().toStdString()});
        ASSERT_TRUE(emulator.waitForOutput(readyLine, guardMs)) << emulator.getOutput();
        connect();
        EXPECT_EQ(requestProgram(0), recordOf(library->program(0)));
        EXPECT_EQ(emulator.stop(guardMs), 0) << emulator.getOutput();
    }
}
} // namespace
