#include "DialogAnswerer.h"
#include "LibrarianWindowFixture.h"
#include "RandomActionGenerator.h"
#include "file/scala/ScalaKeyboardMap.h"
#include "file/scala/ScalaScale.h"

#include <csignal>

namespace solmira::test
{
namespace
{
/** The seconds a run lasts: SOLMIRA_RANDOM_SECONDS, else one minute. */
int runSeconds()
{
    return juce::jmax(5, juce::SystemStats::getEnvironmentVariable("SOLMIRA_RANDOM_SECONDS", "60").getIntValue());
}

/** The fixed seeds of the suite's runs; SOLMIRA_RANDOM_SEED replaces them by one. */
const unsigned fixedSeeds[] = {1, 2, 3};

/** The files the runs open: libraries, program and tuning files, Scala files and broken ones. */
const char* const inputFixtures[] = {
    "good/container/sibling-with-live-sets.smralib",
    "good/container/counts-disagree.smralib",
    "good/container/long-program-record.smraprog",
    "good/container/product-in-other-words.smraprog",
    "good/container/felvane-scale.flvntuns",
    "good/container/preset-without-count.smrapreset",
    "good/scala/major.scl",
    "good/scala/just-major.scl",
    "good/scala/white-keys.kbm",
    "bad/not-a-zip.smralib",
    "bad/scala/short-count.scl",
    "bad/container/17-live-sets-missing.smralib",
    "bad/container/24-program-record-short.smraprog",
    "bad/container/25-scale-record-short.smratuns",
    "bad/container/26-octave-record-short.smratuno",
    "bad/zip/truncated.zip",
};

// Where a click gives the main window the keyboard and does nothing else, below the reach of the
// menus and the preset window: the empty corner at the bottom right.
constexpr Spot emptyCorner{905, 625};

/** Why a file the run saved cannot be read back: empty when it reads without error. */
juce::String readBackProblem(const juce::File& file)
{
    juce::String problem;
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    if (file.hasFileExtension("scl"))
        return file::ScalaScale::parse(bytes, problem).has_value() ? juce::String() : problem;
    if (file.hasFileExtension("kbm"))
        return file::ScalaKeyboardMap::parse(bytes, problem).has_value() ? juce::String() : problem;
    ChildProcess info(SOLMIRA_CLI_PATH, {"info", file.getFullPathName().toStdString()});
    const auto code = info.waitForExit(20000);
    return code == 0 ? juce::String() : "solmira-cli info exited " + juce::String(code) + ": " + info.getOutput();
}

/** What a sanitizer or an abort left in the program's output, empty when nothing. */
juce::String sanitizerReport(const std::string& output)
{
    for (const auto* mark : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "Assertion", "terminate called"})
        if (output.find(mark) != std::string::npos)
            return "the program's output holds \"" + juce::String(mark) + "\"";
    return {};
}
} // namespace

/** The librarian driven by a seeded random hand for a while: it must neither crash nor hang, must
    end when asked to, and every file it saved must read back. SOLMIRA_RANDOM_SEED and
    SOLMIRA_RANDOM_SECONDS repeat or lengthen a run; the log of every action is kept in the test's
    output folder. */
class RandomInputJackTest : public LibrarianWindowFixture, public testing::WithParamInterface<unsigned>
{
protected:
    RandomInputJackTest()
    {
        inputs.createDirectory();
        saves.createDirectory();
        for (const auto* name : inputFixtures)
            juce::File(SOLMIRA_TEST_FIXTURES)
                .getChildFile(name)
                .copyFileTo(inputs.getChildFile(juce::File(name).getFileName()));
    }

    /** Performs actions until the run's time is over; the fault found, else empty. */
    juce::String runActions(unsigned seed, int seconds)
    {
        RandomActionGenerator generator(seed);
        const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(seconds) * 1000;
        for (unsigned index = 0; juce::Time::getMillisecondCounter() < end; ++index)
        {
            const auto action = generator.next();
            log.add(juce::String(index).paddedLeft('0', 4) + " " + action.description);
            action.perform();
            const auto windows = answerer.answerAll(seed * 100003u + index);
            if (const auto fault = checkRunning(windows); fault.isNotEmpty())
                return fault;
        }
        return {};
    }

    /** Whether the librarian still runs and shows a window (windows: those shown now); when it quit
        by itself (a menu's Quit), it is started again. The fault found, else empty. */
    juce::String checkRunning(const std::vector<DesktopWindow>& windows)
    {
        const auto code = librarian->waitForExit(0);
        if (librarian->getPid() < 0)
        {
            if (const auto fault = endingFault(code); fault.isNotEmpty())
                return fault;
            log.add("  the librarian quit (exit 0): started again");
            librarian = startLibrarianWithInstrument();
            return {};
        }
        if (windows.empty())
            return "the X server did not answer a query of the windows";
        const auto shows =
            std::any_of(windows.begin(), windows.end(),
                        [](const DesktopWindow& window)
                        { return window.title.startsWith(librarianTitle) || DialogAnswerer::isDialog(window); });
        if (shows)
            windowlessSince = 0;
        else if (windowlessSince == 0)
            windowlessSince = juce::Time::getMillisecondCounter();
        else if (juce::Time::getMillisecondCounter() - windowlessSince > 10000)
            return "the librarian runs without a window for 10 s";
        return {};
    }

    /** What is wrong with the way the librarian ended, empty when it exited with 0 and a clean output. */
    juce::String endingFault(int code) const
    {
        if (librarian->getEndingSignal() != 0)
            return "the librarian was ended by signal " + juce::String(librarian->getEndingSignal()) + " (" +
                   juce::String(strsignal(librarian->getEndingSignal())) + ")";
        if (code != 0)
            return "the librarian exited with " + juce::String(code);
        return sanitizerReport(librarian->getOutput());
    }

    /** Asks the librarian to end, by SIGTERM or by Ctrl+Q as the seed has it, answers what it asks,
        and asks again when an answer kept it running; the fault found, else empty. */
    juce::String quit(unsigned seed)
    {
        answerer.answerAll(seed * 7u);
        std::mt19937 random(seed);
        const auto bySignal = random() % 2 == 0;
        int code = -1;
        for (int ask = 0; ask < 4 && librarian->getPid() > 0; ++ask)
        {
            if (bySignal)
            {
                log.add("end: SIGTERM");
                ::kill(librarian->getPid(), SIGTERM);
            }
            else
            {
                log.add("end: Ctrl+Q");
                click(emptyCorner);
                key("ctrl+q");
            }
            // Until it ends, or shows nothing to answer for five seconds.
            for (int round = 0, quiet = 0; round < 20 && quiet < 5; ++round)
            {
                code = librarian->waitForExit(1000);
                if (librarian->getPid() < 0)
                    break;
                const auto windows = listShownWindows();
                const auto asks = std::any_of(windows.begin(), windows.end(), DialogAnswerer::isDialog);
                quiet = asks ? 0 : quiet + 1;
                if (asks)
                    answerer.answerAll(seed * 7u + static_cast<unsigned>(ask * 20 + round), 1);
            }
        }
        if (librarian->getPid() > 0)
            return "the librarian did not end within a few seconds of each of four requests to end";
        log.add("ended with " + juce::String(code));
        return endingFault(code);
    }

    /** Reads back every file the run saved; the faults found, one a line. */
    juce::String readBackSavedFiles(juce::Time since)
    {
        juce::StringArray faults;
        for (const auto& savedIn : {inputs, saves})
            for (const auto& file : savedIn.findChildFiles(juce::File::findFiles, false))
                if (file.getLastModificationTime() > since)
                {
                    const auto problem = readBackProblem(file);
                    log.add("read back " + file.getFileName() + (problem.isEmpty() ? ": fine" : ": " + problem));
                    if (problem.isNotEmpty())
                        faults.add(file.getFullPathName() + " does not read back: " + problem);
                }
        return faults.joinIntoString("\n");
    }

    const juce::File inputs = folder.getFolder().getChildFile("inputs");
    const juce::File saves = folder.getFolder().getChildFile("saves");
    ActionLog log{outputFolder().getChildFile("actions.log")};
    DialogAnswerer answerer{inputs, saves, log};
    juce::uint32 windowlessSince = 0;
};

TEST_P(RandomInputJackTest, NeitherCrashesNorHangsAndEverySavedFileReadsBack)
{
    if (!JackTestServer::isInstalled())
        GTEST_SKIP() << "jackd is not installed";
    const auto chosen = juce::SystemStats::getEnvironmentVariable("SOLMIRA_RANDOM_SEED", {});
    if (chosen.isNotEmpty() && GetParam() != fixedSeeds[0])
        GTEST_SKIP() << "SOLMIRA_RANDOM_SEED chose one run";
    const auto seed = chosen.isNotEmpty() ? static_cast<unsigned>(chosen.getLargeIntValue()) : GetParam();
    const auto seconds = runSeconds();
    log.add("seed " + juce::String(seed) + ", " + juce::String(seconds) + " s");
    const auto start = juce::Time::getCurrentTime();

    ASSERT_TRUE(startInstrument(data::LibraryData()));
    librarian = startLibrarianWithInstrument();
    auto fault = runActions(seed, seconds);
    if (fault.isEmpty())
        fault = quit(seed);
    if (const auto unreadable = readBackSavedFiles(start); fault.isEmpty())
        fault = unreadable;
    log.add(fault.isEmpty() ? "passed" : "FAILED: " + fault);
    if (fault.isNotEmpty())
    {
        takeScreenshot(outputFolder().getChildFile("screen-at-failure.png"));
        ADD_FAILURE() << fault.toStdString() << "\nseed " << seed << ", " << seconds
                      << " s; repeat with: SOLMIRA_RANDOM_SEED=" << seed << " scripts/test --random-seconds " << seconds
                      << "\nthe last actions (all of them in "
                      << outputFolder().getChildFile("actions.log").getFullPathName() << "):\n"
                      << log.tail(60) << "\nthe librarian's output:\n"
                      << (librarian != nullptr ? librarian->getOutput() : std::string());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputJackTest, testing::ValuesIn(fixedSeeds));
} // namespace solmira::test
