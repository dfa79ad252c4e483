/*
 * Tests the Scala importer. ScalaScale::parsePitch and parse read .scl pitch lines,
 * ScalaKeyboardMap::parse reads .kbm maps, and ScalaDataImporter ties them together. The importer
 * holds the last map from readMap and applies it when read fills a TuneScaleData or TuneOctData.
 * Pitches are stored as semitones plus a fraction in 1/16384 semitone, truncated and limited to
 * the range of the target tuning. A refused scale leaves the tuning and the importer's previous
 * scale unchanged and names its line; a refused map unloads the map.
 */
#include "file/scala/ScalaDataImporter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using solmira::data::TuneOctData;
using solmira::data::TuneScaleData;
using solmira::file::ScalaDataImporter;

// Folder of fixture files, set by the SOLMIRA_TEST_FIXTURES macro at build time.
const juce::File fixtures(SOLMIRA_TEST_FIXTURES);

double centsOf(const TuneScaleData& tuning, int note)
{
    // 100 cents per semitone plus fraction / 16384 of 100, e.g. 7 semitones with fraction 8192
    // give 750 cents.
    return tuning.semitoneOf(note) * 100.0 + tuning.fractionOf(note) * 100.0 / 16384.0;
}

// A stored pitch is the computed one with its fraction truncated to 1/16384 semitone.
void expectStoredPitch(const TuneScaleData& tuning, int note, double semitones)
{
    // The stored value may not exceed the computed one, with 1e-9 cents of slack for floating
    // point. It must lie less than one step of 100/16384, about 0.0061 cents, below it.
    const double stored = centsOf(tuning, note);
    EXPECT_LE(stored, semitones * 100.0 + 1e-9) << "note " << note;
    EXPECT_GT(stored, semitones * 100.0 - 100.0 / 16384.0) << "note " << note;
}

void expectSilent(const TuneScaleData& tuning, int note)
{
    // Keys that the map leaves unmapped or that fall outside it are stored as semitone 0 and
    // fraction 0.
    EXPECT_EQ(tuning.semitoneOf(note), 0) << "note " << note;
    EXPECT_EQ(tuning.fractionOf(note), 0) << "note " << note;
}

TEST(ScalaImport, JustIntonationScaleGivesItsRatiosOctaveByOctave)
{
    const double ratios[12] = {1.0,       16.0 / 15, 9.0 / 8, 6.0 / 5, 5.0 / 4,  4.0 / 3,
                               45.0 / 32, 3.0 / 2,   8.0 / 5, 5.0 / 3, 16.0 / 9, 15.0 / 8};
    ScalaDataImporter importer;
    TuneScaleData scale;
    ASSERT_EQ(importer.read(fixtures.getChildFile("good/scala/just-major.scl"), scale),
              solmira::file::ReadError::noError)
        << importer.getLastProblem();
    // Without a map, note n plays degree n % 12 in period n / 12. So note 19 is 12 + 12 *
    // log2(3/2), about 19.0196 semitones.
    for (int note = 0; note < TuneScaleData::numNotes; ++note)
        expectStoredPitch(scale, note, 12.0 * (note / 12) + 12.0 * std::log2(ratios[note % 12]));

    TuneOctData octave;
    ASSERT_EQ(importer.read(fixtures.getChildFile("good/scala/just-major.scl"), octave),
              solmira::file::ReadError::noError);
    // In an octave tuning note 7 holds 7.01955 semitones: semitone 7, and fraction 0.01955 * 16384
    // = 320.3 truncated to 320. Note 11 holds 15/8, about 10.88 semitones, so its semitone is 10.
    EXPECT_EQ(octave.semitoneOf(7), 7);
    EXPECT_EQ(octave.fractionOf(7), static_cast<int>((12.0 * std::log2(1.5) - 7.0) * 16384.0));
    EXPECT_EQ(octave.semitoneOf(11), 10);
}

TEST(ScalaImport, PitchLinesInCentsRatiosAndIntegers)
{
    struct Case
    {
        const char* line;
        double semitones;
    };
    // A number with a dot is in cents and divided by 100, a ratio a/b gives 12 * log2(a/b), and a
    // bare integer n is the ratio n/1. Text after the number is ignored. So ".5" is 0.5 cents,
    // "5." is 5 cents, and "1,5" stops at the comma and reads as 1/1, which is 0 semitones.
    const Case good[] = {
        {"100.0", 1.0},
        {"3/2", 12.0 * std::log2(1.5)},
        {"2/1", 12.0},
        {"5", 12.0 * std::log2(5.0)},
        {"-100.0", -1.0},
        {" 3/2 ! the fifth", 12.0 * std::log2(1.5)},
        {"\t700.0\tcents", 7.0},
        {".5", 0.005},
        {"5.", 0.05},
        {"531441/524288", 12.0 * std::log2(531441.0 / 524288.0)},
        // Comments glued to the number, as in files of the public scale archives.
        {"21/20!C# ~ 084cents", 12.0 * std::log2(21.0 / 20.0)},
        {"1084.4130! 15/8 -3.9c", 10.84413},
        {"1091.! B", 10.91},
        {"2/1!Low_C3=131.4 c", 12.0},
        {"3/2x", 12.0 * std::log2(1.5)},
        {"1,5", 0.0},
    };
    for (const auto& c : good)
    {
        SCOPED_TRACE(c.line);
        const auto pitch = solmira::file::ScalaScale::parsePitch(c.line);
        ASSERT_TRUE(pitch.has_value());
        EXPECT_NEAR(*pitch, c.semitones, 1e-9);
    }

    // Refused: empty or blank lines, a doubled minus, a leading plus, a sign right after the
    // number, more than one dot or slash, a dot inside a ratio, a zero or missing numerator or
    // denominator, a lone dot or minus, words, and a line that is all comment.
    const char* bad[] = {"",   "  ", "--100.0", "100.0-", "1.2.3", "3/2/1", "1.5/2", "3/0",    "0/1",
                         "/2", "3/", ".",       "-",      "+3/2",  "abc",   "!3/2",  "3/2+1/4"};
    for (const auto* line : bad)
    {
        SCOPED_TRACE(juce::String("\"") + line + "\"");
        EXPECT_FALSE(solmira::file::ScalaScale::parsePitch(line).has_value());
    }
}

TEST(ScalaImport, ScaleFilesThatAreNotScalesFailWith32AndChangeNothing)
{
    struct Case
    {
        const char* name;
        const char* text;
    };
    // A count that is a word, too large, or larger than the pitch lines present is refused. Empty
    // and blank lines are skipped and never stand in for a missing pitch.
    const Case cases[] = {
        {"empty", ""},
        {"comments only", "! a\n! b\n"},
        {"no count", "description\n"},
        {"count is a word", "description\ntwelve\n100.0\n"},
        {"count of ten million", "description\n10000000\n100.0\n200.0\n"},
        {"bad pitch", "description\n2\n100.0\n1.2.3\n"},
        {"bad pitch after an empty line", "description\n2\n\n100.0\n\n1.2.3\n"},
        {"empty lines do not count as pitches", "description\n2\n100.0\n\n \n"},
    };
    solmira::test::TemporaryFolder folder;
    ScalaDataImporter importer;
    TuneScaleData tuning;
    // A good seven-degree scale is loaded first so each refusal can be checked against it: the
    // tuning record and the importer's scale must stay as they were.
    ASSERT_EQ(importer.read(fixtures.getChildFile("good/scala/major.scl"), tuning), solmira::file::ReadError::noError);
    const auto before = tuning.getRecord();

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(importer.read(folder.write("bad.scl", juce::String(c.text)), tuning),
                  solmira::file::ReadError::failedToImportScalaData);
        EXPECT_EQ(tuning.getRecord(), before);
        EXPECT_EQ(importer.getScale().size(), 7);
    }
    EXPECT_EQ(importer.read(fixtures.getChildFile("bad/scala/short-count.scl"), tuning),
              solmira::file::ReadError::failedToImportScalaData);
    EXPECT_TRUE(importer.getLastProblem().contains("expected 12 pitch lines, found 11"));
    EXPECT_EQ(importer.read(folder.write("bad.scl", juce::String("description\n\n3\n100.0\n\n!\n1.2.3\n")), tuning),
              solmira::file::ReadError::failedToImportScalaData);
    EXPECT_EQ(importer.getLastProblem(), "line 7: not a pitch in cents or a ratio");
    EXPECT_EQ(importer.read(folder.getFolder().getChildFile("missing.scl"), tuning),
              solmira::file::ReadError::openFile);
    // Opening a directory as a scale fails with openFile, as a missing file does.
    EXPECT_EQ(importer.read(folder.getFolder(), tuning), solmira::file::ReadError::openFile);
    EXPECT_EQ(tuning.getRecord(), before);
}

// Shapes found in files that other tools read: empty lines around the count and among the
// pitches, an empty description line, comments glued to the pitches.
TEST(ScalaImport, ScaleFilesOfOtherToolsImport)
{
    struct Case
    {
        const char* name;
        juce::String text;
        std::vector<double> semitones;
    };
    const Case cases[] = {
        {"empty line after the count", "description\n2\n\n100.0\n2/1\n", {1.0, 12.0}},
        {"empty line before the last pitch", "description\n3\n100.0\n200.0\n\n2/1\n", {1.0, 2.0, 12.0}},
        {"blank and tab line among the pitches", "description\n2\n100.0\n \t\n2/1\n", {1.0, 12.0}},
        {"empty description line", "! empty.scl\n\n1\n2/1\n", {12.0}},
        {"glued comments", "glued\n2\n150.0!quarter\n2/1!octave\n", {1.5, 12.0}},
    };
    solmira::test::TemporaryFolder folder;
    ScalaDataImporter importer;
    // The same importer is reused, so each read replaces the scale held from the last one. pitchOf
    // takes degrees counted from 1.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TuneOctData tuning;
        ASSERT_EQ(importer.read(folder.write("other.scl", c.text), tuning), solmira::file::ReadError::noError)
            << importer.getLastProblem();
        ASSERT_EQ(importer.getScale().size(), static_cast<int>(c.semitones.size()));
        for (size_t degree = 0; degree < c.semitones.size(); ++degree)
            EXPECT_NEAR(importer.getScale().pitchOf(static_cast<int>(degree) + 1), c.semitones[degree], 1e-9);
    }

    TuneScaleData tuning;
    ASSERT_EQ(importer.read(fixtures.getChildFile("good/scala/other-tools.scl"), tuning),
              solmira::file::ReadError::noError)
        << importer.getLastProblem();
    const double expected[] = {12.0 * std::log2(21.0 / 20.0), 10.84413, 10.91, 12.0 * std::log2(1.5), 7.0, 12.0};
    ASSERT_EQ(importer.getScale().size(), 6);
    for (int degree = 1; degree <= 6; ++degree)
        EXPECT_NEAR(importer.getScale().pitchOf(degree), expected[degree - 1], 1e-9) << "degree " << degree;
}

TEST(ScalaImport, ValuesOutsideTheInstrumentRangeAreLimited)
{
    struct Case
    {
        const char* degree;
        int note;
        int scaleSemitone;
        int scaleFraction;
        int octSemitone;
        int octFraction;
    };
    // A one-degree scale repeats that degree each period, so note n sits at n times the degree.
    // 300 cents puts note 8 at 24 semitones: a scale tuning keeps that, and an octave tuning
    // limits it to 23 + 8028/16384, about 23.49. -300 cents puts note 5 at -15, limited to 0 for a
    // scale tuning and to -13 + 8192/16384 = -12.5 for an octave tuning.
    const Case cases[] = {
        {"300.0", 8, 24, 0, 23, 8028},  // 23.49 semitones at the top of an octave tuning
        {"-300.0", 5, 0, 0, -13, 8192}, // -12.5 at the bottom; a scale tuning stops at 0
        {"200.0", 1, 2, 0, 2, 0},
    };
    solmira::test::TemporaryFolder folder;
    ScalaDataImporter importer;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.degree);
        const auto file = folder.write("one.scl", "one degree\n1\n" + juce::String(c.degree) + "\n");
        TuneScaleData scale;
        TuneOctData octave;
        ASSERT_EQ(importer.read(file, scale), solmira::file::ReadError::noError);
        ASSERT_EQ(importer.read(file, octave), solmira::file::ReadError::noError);
        EXPECT_EQ(scale.semitoneOf(c.note), c.scaleSemitone);
        EXPECT_EQ(scale.fractionOf(c.note), c.scaleFraction);
        EXPECT_EQ(octave.semitoneOf(c.note), c.octSemitone);
        EXPECT_EQ(octave.fractionOf(c.note), c.octFraction);
    }

    // Note 127 would reach 127 * 3 = 381 semitones and is limited to 127 + 8028/16384.
    TuneScaleData scale;
    ASSERT_EQ(importer.read(folder.write("wide.scl", juce::String("wide\n1\n300.0\n")), scale),
              solmira::file::ReadError::noError);
    EXPECT_EQ(scale.semitoneOf(127), 127);
    EXPECT_EQ(scale.fractionOf(127), 8028); // 127.49

    // The lowest reference note there is puts every key far above the top, not below the bottom.
    ASSERT_EQ(importer.readMap(folder.write("low.kbm", juce::String("1\n0\n127\n60\n-2147483648\n440.0\n1\n0\n"))),
              solmira::file::ReadError::noError);
    ASSERT_EQ(importer.read(folder.write("one.scl", juce::String("one degree\n1\n100.0\n")), scale),
              solmira::file::ReadError::noError);
    for (const int note : {0, 127})
    {
        EXPECT_EQ(scale.semitoneOf(note), 127) << "note " << note;
        EXPECT_EQ(scale.fractionOf(note), 8028) << "note " << note;
    }
}

TEST(ScalaImport, MapPlacesDegreesOnKeysAndSilencesUnmappedAndOutsideKeys)
{
    ScalaDataImporter importer;
    ASSERT_EQ(importer.readMap(fixtures.getChildFile("good/scala/white-keys.kbm")), solmira::file::ReadError::noError)
        << importer.getLastProblem();
    EXPECT_EQ(importer.getMapFileName(), "white-keys.kbm");

    TuneScaleData tuning;
    ASSERT_EQ(importer.read(fixtures.getChildFile("good/scala/major.scl"), tuning), solmira::file::ReadError::noError);
    // The mapped keys play their own note number shifted by 12 * log2(432/440), about -0.318
    // semitones.
    const double base = 12.0 * std::log2(432.0 / 440.0);
    // The listed white keys from 21 to 108 carry pitches; the listed black keys, and keys below 21
    // or above 108, are silent.
    for (const int note : {21, 60, 62, 64, 65, 67, 69, 71, 72, 108})
        expectStoredPitch(tuning, note, note + base);
    for (const int note : {0, 20, 61, 63, 66, 68, 70, 109, 127})
        expectSilent(tuning, note);

    TuneOctData octave;
    ASSERT_EQ(importer.read(fixtures.getChildFile("good/scala/major.scl"), octave), solmira::file::ReadError::noError);
    // Note 2 holds 2 - 0.318 = 1.68 semitones, so its semitone is 1. Note 1 is a black key and
    // stays silent.
    EXPECT_EQ(octave.semitoneOf(2), 1); // D, a little flat of 2
    EXPECT_EQ(octave.semitoneOf(1), 0);
    EXPECT_EQ(octave.fractionOf(1), 0);
}

TEST(ScalaImport, ScaleWhoseSizeDiffersFromTheMapOctaveResetsTheMap)
{
    ScalaDataImporter importer;
    ASSERT_EQ(importer.readMap(fixtures.getChildFile("good/scala/white-keys.kbm")), solmira::file::ReadError::noError);
    TuneScaleData tuning;
    ASSERT_EQ(importer.read(fixtures.getChildFile("good/scala/just-major.scl"), tuning),
              solmira::file::ReadError::noError);
    // The twelve-degree just-major scale does not match the map's period. The map is dropped and
    // its name cleared, and the scale is applied as if no map had been read.
    EXPECT_FALSE(importer.getMap().isLoaded());
    EXPECT_EQ(importer.getMapFileName(), "");
    expectStoredPitch(tuning, 61, 60 + 12.0 * std::log2(16.0 / 15)); // no longer silent

    ASSERT_EQ(importer.read(fixtures.getChildFile("good/scala/major.scl"), tuning), solmira::file::ReadError::noError);
    // With no map, a seven-degree scale puts note 7 on degree 0 of the next period, 12 semitones
    // up.
    EXPECT_EQ(tuning.semitoneOf(7), 12); // seven degrees per period, without a map
}

TEST(ScalaImport, MapFilesThatAreNotMapsFailWith33AndChangeNothing)
{
    // Size, first key, last key, middle note, reference note, frequency and formal octave. Cases
    // append mapping entries after it.
    const char* header = "12\n0\n127\n60\n69\n440.0\n12\n";
    struct Case
    {
        const char* name;
        juce::String text;
    };
    const Case cases[] = {
        {"negative size", "-12\n0\n127\n60\n69\n440.0\n12\n"},
        {"size is a word", "twelve\n0\n127\n60\n69\n440.0\n12\n"},
        {"size one above the largest", "2049\n0\n127\n60\n69\n440.0\n12\n0\n"},
        {"size of 1632115745 keys", "1632115745\n0\n127\n60\n69\n440.0\n12\n0\n"},
        {"ends before the frequency", "12\n0\n127\n60\n69\n"},
        {"zero frequency", "12\n0\n127\n60\n69\n0\n12\n"},
        {"negative frequency", "12\n0\n127\n60\n69\n-440\n12\n"},
        {"first note beyond 32 bits", "12\n99999999999\n127\n60\n69\n440.0\n12\n"},
        {"negative octave degree", "12\n0\n127\n60\n69\n440.0\n-12\n"},
        {"negative degree", juce::String(header) + "0\n-1\n"},
        {"word for a degree", juce::String(header) + "0\none\n"},
    };
    solmira::test::TemporaryFolder folder;
    ScalaDataImporter importer;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(importer.readMap(folder.write("bad.kbm", c.text)), solmira::file::ReadError::failedToImportMapData);
        // Every refusal, not only the first, unloads the map and clears its name.
        EXPECT_FALSE(importer.getMap().isLoaded());
        EXPECT_EQ(importer.getMapFileName(), "");
    }
    EXPECT_EQ(importer.readMap(folder.getFolder().getChildFile("missing.kbm")), solmira::file::ReadError::openFile);
    // Size 2048 is accepted, while 2049 is refused above.
    EXPECT_EQ(importer.readMap(folder.write("largest.kbm", juce::String("2048\n0\n127\n60\n69\n440.0\n12\n0\n"))),
              solmira::file::ReadError::noError)
        << importer.getLastProblem();
    EXPECT_EQ(importer.getMap().size, 2048);
}

TEST(ScalaImport, MapDegreeReachingTheFormalOctaveFailsTheScaleImport)
{
    solmira::test::TemporaryFolder folder;
    ScalaDataImporter importer;
    TuneScaleData tuning;
    ASSERT_EQ(importer.read(fixtures.getChildFile("good/scala/just-major.scl"), tuning),
              solmira::file::ReadError::noError);
    const auto before = tuning.getRecord();

    // Size 12 with entries 0 and 12: key 61 would play degree 12, which reaches the scale's
    // twelve-degree period, so the scale import fails. The tuning keeps its record, and unlike a
    // size mismatch, the map stays loaded.
    ASSERT_EQ(importer.readMap(folder.write("past.kbm", juce::String("12\n0\n127\n60\n69\n440.0\n12\n0\n12\n"))),
              solmira::file::ReadError::noError);
    EXPECT_EQ(importer.read(fixtures.getChildFile("good/scala/just-major.scl"), tuning),
              solmira::file::ReadError::failedToImportScalaData);
    EXPECT_EQ(tuning.getRecord(), before);
    EXPECT_TRUE(importer.getMap().isLoaded());

    // Trailing keys left out of the mapping are unmapped.
    ASSERT_EQ(importer.readMap(folder.write("short.kbm", juce::String("12\n0\n127\n60\n69\n440.0\n12\n0\n1\n"))),
              solmira::file::ReadError::noError);
    ASSERT_EQ(importer.read(fixtures.getChildFile("good/scala/just-major.scl"), tuning),
              solmira::file::ReadError::noError);
    // Middle note 60 plays degree 0 and key 61 degree 1 (16/15). Key 62 lies past the two entries
    // but within size 12, so it is silent.
    expectStoredPitch(tuning, 61, 60 + 12.0 * std::log2(16.0 / 15));
    expectSilent(tuning, 62);
}

TEST(ScalaImport, ExampleScaleReadsCentsAndRatios)
{
    solmira::test::TemporaryFolder folder;
    ScalaDataImporter importer;
    TuneOctData tuning;
    // CRLF line endings and "!" comment lines are read like plain ones.
    ASSERT_EQ(importer.read(
                  folder.write("three.scl", juce::String("! three.scl\r\nthree\r\n3\r\n!\r\n100.0\r\n3/2\r\n2/1\r\n")),
                  tuning),
              solmira::file::ReadError::noError);
    ASSERT_EQ(importer.getScale().size(), 3);
    EXPECT_NEAR(importer.getScale().pitchOf(1), 1.0, 1e-12);
    EXPECT_NEAR(importer.getScale().pitchOf(2), 7.01955, 1e-5);
    EXPECT_NEAR(importer.getScale().pitchOf(3), 12.0, 1e-12);
}

// Cut anywhere, a scale or a map either parses or is refused with the line and the reason.
TEST(ScalaImport, EveryTruncatedFileIsRefusedOrParsed)
{
    // Every prefix, from zero bytes up to one byte short, is parsed straight from memory, without
    // the importer or a file.
    for (const auto* name : {"good/scala/just-major.scl", "good/scala/white-keys.kbm"})
    {
        juce::MemoryBlock bytes;
        ASSERT_TRUE(fixtures.getChildFile(name).loadFileAsData(bytes));
        for (size_t length = 0; length < bytes.getSize(); ++length)
        {
            const juce::MemoryBlock prefix(bytes.getData(), length);
            juce::String problem;
            const bool parsed = juce::String(name).endsWith(".scl")
                                    ? solmira::file::ScalaScale::parse(prefix, problem).has_value()
                                    : solmira::file::ScalaKeyboardMap::parse(prefix, problem).has_value();
            // A refused prefix must name its line in the problem text.
            EXPECT_TRUE(parsed || problem.startsWith("line ")) << name << " cut at " << length;
        }
    }
}

// Real files written by many hands: each one imports or is refused with 32, never anything else.
TEST(ScalaImport, CorpusOfRealScaleFilesImportsOrFailsWith32)
{
    // The corpus sits in shared/corpus/scala beside the fixtures' grandparent folder, and the test
    // is skipped where it is absent.
    const auto corpus =
        fixtures.getParentDirectory().getParentDirectory().getSiblingFile("shared").getChildFile("corpus/scala");
    if (!corpus.isDirectory())
        GTEST_SKIP() << "no corpus at " << corpus.getFullPathName();

    const auto files = corpus.findChildFiles(juce::File::findFiles, true, "*.scl");
    EXPECT_GT(files.size(), 0);
    ScalaDataImporter importer;
    int refused = 0;
    for (const auto& file : files)
    {
        TuneScaleData scale;
        TuneOctData octave;
        const auto scaleCode = importer.read(file, scale);
        const auto octCode = importer.read(file, octave);
        EXPECT_TRUE(scaleCode == solmira::file::ReadError::noError ||
                    scaleCode == solmira::file::ReadError::failedToImportScalaData)
            << file.getFullPathName() << ": " << static_cast<int>(scaleCode);
        // Both tuning kinds read the same file, so they must agree on whether it is refused.
        EXPECT_EQ(octCode, scaleCode) << file.getFullPathName();
        if (scaleCode != solmira::file::ReadError::noError)
        {
            ++refused;
            // Each refused file is printed with its problem.
            std::cout << file.getFileName() << ": " << importer.getLastProblem() << "\n";
        }
    }
    std::cout << files.size() << " files, " << refused << " refused\n";
}
} // namespace
