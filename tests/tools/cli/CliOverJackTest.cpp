#include "LibraryFile.h"
#include "data/library/LibraryData.h"
#include "file/container/SingleItemFileReader.h"
#include "midi/emulator/InstrumentMemory.h"
#include "support/ChildProcess.h"
#include "support/JackEmulatorRig.h"
#include "support/TemporaryFolder.h"
#include "support/TestLibraries.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using solmira::data::LibraryData;
using solmira::test::expectSameLibrary;

constexpr int commandGuardMs = 120000;
const std::string emulatorPort = "solmira emulator";

/** A library unlike the initial one in every kind of record. */
std::unique_ptr<LibraryData> knownLibrary()
{
    auto library = solmira::test::namedLibrary("Emu ");
    library->liveSets().setEntry(1, 2, 42);
    library->tuneScale(3).setEntry(60, 3, 17);
    library->tuneOct(5).setEntry(4, 2, 40);
    return library;
}

/** The text after prefix up to the end of its line, empty when prefix is not in text. */
std::string lineAfter(const std::string& text, const std::string& prefix)
{
    const auto start = text.find(prefix);
    if (start == std::string::npos)
        return {};
    const auto end = text.find('\n', start);
    return text.substr(start + prefix.size(),
                       end == std::string::npos ? std::string::npos : end - start - prefix.size());
}

/** The library the emulator holds, as a reception reads it back. */
std::unique_ptr<LibraryData> asStoredByTheInstrument(const LibraryData& library)
{
    solmira::midi::InstrumentMemory emulated;
    emulated.loadFrom(library);
    auto stored = std::make_unique<LibraryData>();
    emulated.storeTo(*stored);
    return stored;
}

/** solmira-cli of this build as a script runs it, against solmira-emulator on a JACK server of the
    test's own that holds knownLibrary(). Server and emulator go when the test ends, however it ends. */
class CliOverJackTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!solmira::test::JackTestServer::isInstalled())
            GTEST_SKIP() << "jackd is not installed (scripts/install-deps installs jackd2)";
        const auto memoryFile = folder.getFolder().getChildFile("emulated.smralib");
        ASSERT_EQ(solmira::cli::LibraryFile::save(memoryFile, *knownLibrary()), solmira::file::WriteError::noError);
        auto options = emulatorFaults();
        options.insert(options.end(), {"--library", memoryFile.getFullPathName().toStdString()});
        rig = std::make_unique<solmira::test::JackEmulatorRig>(options);
        ASSERT_EQ(rig->getProblem(), "");
    }

    void TearDown() override { rig.reset(); }

    /** Options that make the emulator misbehave; none by default. */
    virtual std::vector<std::string> emulatorFaults() const { return {}; }

    /** Runs the executable with these words to its end; its exit code (-1 when it hung). */
    int runCli(const std::vector<std::string>& words)
    {
        solmira::test::ChildProcess cli(SOLMIRA_CLI_PATH, words);
        const auto exitCode = cli.waitForExit(commandGuardMs);
        output = cli.getOutput();
        return exitCode;
    }

    std::string path(const char* name) const
    {
        return folder.getFolder().getChildFile(name).getFullPathName().toStdString();
    }

    solmira::test::TemporaryFolder folder;
    std::unique_ptr<solmira::test::JackEmulatorRig> rig;
    std::string output;
};

TEST_F(CliOverJackTest, ScanFindsTheEmulatorAndTheReceivedLibraryIsItsMemory)
{
    ASSERT_EQ(runCli({"scan"}), 0) << output;
    EXPECT_NE(lineAfter(output, "in: ").find(emulatorPort), std::string::npos) << output;
    EXPECT_NE(lineAfter(output, "out: ").find(emulatorPort), std::string::npos) << output;

    ASSERT_EQ(runCli({"receive", "library", "-o", path("received.smralib"), "--yes"}), 0) << output;
    LibraryData received;
    ASSERT_EQ(solmira::cli::LibraryFile::load(folder.getFolder().getChildFile("received.smralib"), received),
              solmira::file::ReadError::noError);
    expectSameLibrary(received, *asStoredByTheInstrument(*knownLibrary()));
}

TEST_F(CliOverJackTest, ASentLibraryComesBackWhole)
{
    const auto library = solmira::test::distinctLibrary(2);
    ASSERT_EQ(solmira::cli::LibraryFile::save(folder.getFolder().getChildFile("sent.smralib"), library),
              solmira::file::WriteError::noError);

    ASSERT_EQ(runCli({"send", "library", path("sent.smralib"), "--yes"}), 0) << output;
    ASSERT_EQ(runCli({"receive", "library", "-o", path("back.smralib")}), 0) << output;
    LibraryData back;
    ASSERT_EQ(solmira::cli::LibraryFile::load(folder.getFolder().getChildFile("back.smralib"), back),
              solmira::file::ReadError::noError);
    expectSameLibrary(back, *asStoredByTheInstrument(library));
}

TEST_F(CliOverJackTest, ASentProgramComesBackIntoAProgramFile)
{
    auto library = knownLibrary();
    library->program(42).setName("Round trip");
    ASSERT_EQ(solmira::cli::LibraryFile::save(folder.getFolder().getChildFile("sent.smralib"), *library),
              solmira::file::WriteError::noError);

    ASSERT_EQ(runCli({"send", "programs", path("sent.smralib"), "43", "--yes"}), 0) << output;
    ASSERT_EQ(runCli({"receive", "programs", "43", "-o", path("back.smraprog")}), 0) << output;
    solmira::data::ProgramData back;
    ASSERT_EQ(solmira::file::ProgramFileReader(back).read(folder.getFolder().getChildFile("back.smraprog")),
              solmira::file::ReadError::noError);
    EXPECT_EQ(back.getRecord(), library->program(42).getRecord());
    EXPECT_EQ(back.getName().trimEnd(), "Round trip");
}

/** The same against an emulator that answers every message late, so that a transfer is still
    running when the test interrupts it. */
class CliOverSlowJackTest : public CliOverJackTest
{
protected:
    std::vector<std::string> emulatorFaults() const override { return {"--late-on", "all", "--late-ms", "200"}; }
};

TEST_F(CliOverSlowJackTest, CtrlCStopsAReceptionWhichThenWritesNothing)
{
    const auto target = folder.getFolder().getChildFile("interrupted.smralib");
    solmira::test::ChildProcess cli(SOLMIRA_CLI_PATH,
                                    {"receive", "library", "-o", target.getFullPathName().toStdString()});
    ASSERT_TRUE(cli.waitForOutput("% ", commandGuardMs)) << cli.getOutput();
    cli.interrupt();
    EXPECT_EQ(cli.waitForExit(commandGuardMs), 4) << cli.getOutput();
    EXPECT_NE(cli.getOutput().find("Canceled."), std::string::npos) << cli.getOutput();
    EXPECT_FALSE(target.exists());
}
} // namespace
