/*
 * Tests the emulator program as a separate process on a JACK server of the test's own, reached
 * through a MidiPort whose back-end list holds only the JACK back end. SetUp skips when jackd is
 * missing, starts the server, starts the port and attaches the recorder. TearDown detaches all
 * listeners and closes both directions. Each test starts the emulator with command-line options,
 * waits for its ready line and then connects by the port names containing "solmira emulator". The
 * tests cover a search and a program exchange, the verbose log, saving to and loading from a
 * library file, option checks, fault counting and the factory programs.
 */
#include "../RecordingMidiListener.h"
#include "SysExExchange.h"
#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "file/container/LibraryFileReader.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/PresetFileReader.h"
#include "midi/MidiPort.h"
#include "midi/port/JackMidiBackEnd.h"
#include "midi/port/JackMidiClient.h"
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
using namespace solmira::midi;
using solmira::test::Bytes;
using solmira::test::EmulatorProcess;

// JACK start-up and process exit can take a while, so each wait allows up to this many
// milliseconds.
constexpr int guardMs = 10000;
// The emulator prints this line once its ports accept messages; no test connects before it
// appears.
const std::string readyLine = "stop with Ctrl+C";

/** solmira-emulator on a JACK server of the test's own, reached through the port layer. */
class EmulatorOverJackTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!solmira::test::JackTestServer::isInstalled())
            GTEST_SKIP() << "jackd is not installed (scripts/install-deps installs jackd2)";
        solmira::midi::JackMidiClient::silenceDiagnostics();
        server = std::make_unique<solmira::test::JackTestServer>();
        // A server that takes no clients fails here with its name, before any port is started.
        ASSERT_TRUE(server->isRunning()) << "jackd -n " << server->getName() << " did not accept clients";
        port.start("MidiDevice");
        port.addListener(&recorder);
    }

    void TearDown() override
    {
        port.removeAllListeners();
        port.closeOutput();
        port.closeInput();
    }

    /** Opens the port layer's input and output on the emulator's ports. */
    void connect()
    {
        // The wait covers the time the new process needs to register its ports with the server.
        const auto ports = solmira::test::waitForPortsContaining(*jackOnly, "solmira emulator");
        ASSERT_TRUE(port.openOutputByName(ports.out));
        ASSERT_TRUE(port.openInputByName(ports.in));
        // On failure the message lists every JACK output and input name the back end sees.
        ASSERT_TRUE(port.isOutputOpen() && port.isInputOpen())
            << jackOnly->getOutputNames().joinIntoString(", ") << " / "
            << jackOnly->getInputNames().joinIntoString(", ");
    }

    Bytes exchange(const juce::MemoryBlock& message) { return solmira::test::exchangeSysEx(port, recorder, message); }

    /** The record of a program as the emulator dumps it on request. */
    Bytes requestProgram(int number)
    {
        // The request is built on channel 0, and its answer must be a program dump.
        const auto dump = exchange(SysExGenerator(0, SysExFormat::instrumentFamilyCode).makeProgramDumpRequest(number));
        const auto information = analyzer.analyze(dump.data(), dump.size());
        EXPECT_EQ(information.kind, MessageKind::ProgramDump);
        return solmira::test::bytesOf(information.payload);
    }

    std::unique_ptr<solmira::test::JackTestServer> server;
    std::shared_ptr<solmira::midi::MidiBackEndList> jackOnly = std::make_shared<solmira::midi::MidiBackEndList>(
        std::vector<std::shared_ptr<solmira::midi::MidiBackEnd>>{std::make_shared<solmira::midi::JackMidiBackEnd>()});
    solmira::midi::MidiPort port{jackOnly};
    solmira::test::RecordingMidiListener recorder;
    const MidiMessageAnalyzer analyzer{SysExFormat::instrumentFamilyCode};
};

TEST_F(EmulatorOverJackTest, AnswersASearchAndAProgramRequestAndSavesItsMemoryOnTermination)
{
    const juce::TemporaryFile library(".smralib");
    // Channel 3, a log line per exchange, and a library file that the emulator saves into when it
    // terminates.
    EmulatorProcess emulator(
        {"--jack", "--verbose", "--channel", "3", "--library", library.getFile().getFullPathName().toStdString()});
    ASSERT_TRUE(emulator.waitForOutput(readyLine, guardMs)) << emulator.getOutput();
    connect();

    const auto search = exchange(DeviceSearchMessage::makeRequest(17));
    EXPECT_EQ(DeviceSearchMessage::findReplyEcho(search.data(), search.size(), SysExFormat::instrumentFamilyCode,
                                                 SysExFormat::anyMemberCode),
              17);

    const SysExGenerator generator(2, SysExFormat::instrumentFamilyCode);
    const auto program = solmira::test::patternBytes(SysExFormat::programRecordSize);
    // The dump to program 42 must be acknowledged before the request reads it back.
    const auto acknowledgement = exchange(generator.makeProgramDump(42, solmira::test::blockOf(program)));
    EXPECT_EQ(analyzer.analyze(acknowledgement.data(), acknowledgement.size()).kind, MessageKind::DataLoadCompleted);
    const auto dump = exchange(generator.makeProgramDumpRequest(42));
    const auto information = analyzer.analyze(dump.data(), dump.size());
    EXPECT_EQ(information.kind, MessageKind::ProgramDump);
    EXPECT_EQ(information.number, 42);
    EXPECT_EQ(solmira::test::bytesOf(information.payload), program);

    EXPECT_EQ(emulator.stop(guardMs), 0) << emulator.getOutput();
    // With --verbose, the third exchange (after the search and the dump) is logged as a program
    // request answered by a 394-byte dump.
    EXPECT_NE(emulator.getOutput().find("3: program request -> program dump (394 bytes)"), std::string::npos)
        << emulator.getOutput();
    // Reading the file after the stop shows that termination wrote program 42 into it.
    solmira::data::LibraryData saved;
    ASSERT_EQ(solmira::file::LibraryFileReader(saved).read(library.getFile()), solmira::file::ReadError::noError);
    const auto& record = saved.program(42).getRecord();
    EXPECT_EQ(Bytes(record.begin(), record.end()), program);
}

TEST_F(EmulatorOverJackTest, RefusesBadOptionsAndCountsTheFaultsItShowed)
{
    // Channel 17 is refused, and the process exits with code 2.
    EmulatorProcess wrong({"--channel", "17"});
    EXPECT_EQ(wrong.waitForExit(guardMs), 2);

    // The test expects --silent-on 1 to leave the first request unanswered.
    EmulatorProcess emulator({"--jack", "--silent-on", "1"});
    ASSERT_TRUE(emulator.waitForOutput(readyLine, guardMs)) << emulator.getOutput();
    connect();
    const auto inquiry = SysExGenerator::makeDeviceInquiry();
    // Sent without waiting for an answer, so this silenced inquiry leaves no reply for the
    // recorder.
    port.send(static_cast<int>(inquiry.getSize()), static_cast<const std::uint8_t*>(inquiry.getData()));
    const auto search = exchange(DeviceSearchMessage::makeRequest(5));
    EXPECT_EQ(DeviceSearchMessage::findReplyEcho(search.data(), search.size(), SysExFormat::instrumentFamilyCode,
                                                 SysExFormat::anyMemberCode),
              5);
    const auto reply = exchange(inquiry);
    EXPECT_EQ(analyzer.analyze(reply.data(), reply.size()).kind, MessageKind::DeviceInquiryReply);
    // Only the search reply and the second inquiry's reply were recorded.
    EXPECT_EQ(recorder.getSysExMessages().size(), 2u) << "the first inquiry went unanswered";
    EXPECT_EQ(emulator.stop(guardMs), 0);
    // On termination the emulator reports how often the silence fault acted.
    EXPECT_NE(emulator.getOutput().find("silence acted 1 time(s)"), std::string::npos) << emulator.getOutput();
}

TEST_F(EmulatorOverJackTest, StartsWithTheFactoryProgramsUnlessItsLibraryExists)
{
    const juce::TemporaryFile archive(".smrapreset");
    // The factory archive is taken from the embedded resources and written to a file, so it can be
    // read as a user would read it.
    ASSERT_TRUE(
        archive.getFile().replaceWithData(SolmiraResources::FactoryPresets_smrapreset,
                                          static_cast<size_t>(SolmiraResources::FactoryPresets_smrapresetSize)));
    auto factory = std::make_unique<solmira::data::PresetData>();
    ASSERT_EQ(solmira::file::PresetFileReader(*factory).read(archive.getFile()), solmira::file::ReadError::noError);
    const auto recordOf = [](const solmira::data::ProgramData& program)
    { return Bytes(program.getRecord().begin(), program.getRecord().end()); };

    const juce::TemporaryFile existing(".smralib");
    auto library = std::make_unique<solmira::data::LibraryData>();
    library->program(0).setName("Kept Program");
    // The library file exists before the second emulator starts, with a change in program 0.
    ASSERT_EQ(solmira::file::LibraryFileWriter(*library).write(existing.getFile()), solmira::file::WriteError::noError);

    {
        SCOPED_TRACE("no library: the factory programs");
        EmulatorProcess emulator({"--jack", "--factory-programs"});
        ASSERT_TRUE(emulator.waitForOutput(readyLine, guardMs)) << emulator.getOutput();
        connect();
        // Without --library, --factory-programs fills the memory from the archive; the first and
        // last program show it.
        EXPECT_EQ(requestProgram(0), recordOf(factory->program(0)));
        EXPECT_EQ(requestProgram(499), recordOf(factory->program(499)));
        EXPECT_EQ(emulator.stop(guardMs), 0) << emulator.getOutput();
    }
    // Both directions close between the runs, so connect() opens the new process's ports instead
    // of the stopped one's.
    port.closeOutput();
    port.closeInput();
    {
        SCOPED_TRACE("a library that exists: its programs");
        EmulatorProcess emulator(
            {"--jack", "--factory-programs", "--library", existing.getFile().getFullPathName().toStdString()});
        ASSERT_TRUE(emulator.waitForOutput(readyLine, guardMs)) << emulator.getOutput();
        connect();
        // When the library file exists, its programs win over --factory-programs.
        EXPECT_EQ(requestProgram(0), recordOf(library->program(0)));
        EXPECT_EQ(emulator.stop(guardMs), 0) << emulator.getOutput();
    }
}
} // namespace
