/*
 * Checks FileKind, the table that tells a file's content and origin from its extension and hands
 * out readers and writers for it. FileKind::of matches a name's last extension regardless of case.
 * extensionsOf and own give the extensions offered for a content. readerFor and writerFor return
 * nullptr when the data does not fit the kind. The fixture writes data through the own kind's
 * writer, finds the file's kind again by its name and reads it back into fresh data.
 */
#include "file/container/FileKind.h"
#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "data/user/UserUnitData.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using solmira::file::FileKind;
using Content = FileKind::Content;
using Origin = FileKind::Origin;

TEST(FileKind, IsToldByItsExtensionWithoutRegardToCase)
{
    // An uppercase name must give the same kind as its lowercase form, and the kind reports its
    // extension in lowercase with the dot. The null rows must give no kind: a text file, a bare
    // extension without a dot, a partial extension, and a known extension followed by another.
    const struct
    {
        const char* name;
        const char* extension; // nullptr: no kind
        Content content;
        Origin origin;
    } cases[] = {
        {"lib.smralib", ".smralib", Content::library, Origin::own},
        {"LIB.SMRALIB", ".smralib", Content::library, Origin::own},
        {"my.lib.smraprog", ".smraprog", Content::program, Origin::own},
        {"Bank A.ismrapreset", ".ismrapreset", Content::preset, Origin::presetFolder},
        {"x.FlvnKtTuns", ".flvnkttuns", Content::scaleTuning, Origin::sibling},
        {"x.blvrtuno", ".blvrtuno", Content::octaveTuning, Origin::sibling},
        {"major.scl", ".scl", Content::scalaScale, Origin::own},
        {"u.vrsdigunit", ".vrsdigunit", Content::unitPackage, Origin::sibling},
        {"old.smrae_all", ".smrae_all", Content::library, Origin::earlierEditor},
        {"notes.txt", nullptr, {}, {}},
        {"smralib", nullptr, {}, {}},
        {"x.tuns", nullptr, {}, {}},
        {"x.smralib.bak", nullptr, {}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto* kind = FileKind::of(juce::File("/tmp").getChildFile(c.name));
        if (c.extension == nullptr)
        {
            EXPECT_EQ(kind, nullptr);
            continue;
        }
        ASSERT_NE(kind, nullptr);
        // The kind's extension is a C string, so it is compared as text.
        EXPECT_STREQ(kind->extension, c.extension);
        EXPECT_EQ(kind->content, c.content);
        EXPECT_EQ(kind->origin, c.origin);
    }
}

TEST(FileKind, ChoosersAndDropsOfferThisInstrumentsAndItsSiblingsExtensionsInTableOrder)
{
    EXPECT_EQ(FileKind::extensionsOf(Content::library), juce::StringArray(".smralib"));
    EXPECT_EQ(FileKind::extensionsOf(Content::preset), juce::StringArray(".smrapreset"));
    // The own extension comes first, then the siblings' in table order. Library and preset offer
    // only their own.
    EXPECT_EQ(FileKind::extensionsOf(Content::scaleTuning),
              juce::StringArray(".smratuns", ".flvntuns", ".blvrtuns", ".flvnkttuns"));
    EXPECT_EQ(FileKind::extensionsOf(Content::octaveTuning),
              juce::StringArray(".smratuno", ".flvntuno", ".blvrtuno", ".flvnkttuno"));
    EXPECT_EQ(FileKind::extensionsOf(Content::unitPackage),
              juce::StringArray(".smraunit", ".flvnktunit", ".vrsdigunit"));

    // For each content, own returns the own-origin entry, and its extension heads extensionsOf's
    // list.
    for (const auto content : {Content::library, Content::program, Content::preset, Content::scaleTuning,
                               Content::octaveTuning, Content::scalaScale, Content::scalaMap, Content::unitPackage})
    {
        const auto& own = FileKind::own(content);
        EXPECT_EQ(own.content, content);
        EXPECT_EQ(own.origin, Origin::own);
        EXPECT_EQ(FileKind::extensionsOf(content)[0], own.extension);
    }
}

class FileKindFileTest : public testing::Test
{
protected:
    // Writes source through the own kind of content, then reads the file, found by its name,
    // into target.
    void roundTrip(Content content, const solmira::data::Data& source, solmira::data::Data& target) const
    {
        // own gives a reference into the kind table, and its extension names the file so that of
        // can find the kind again.
        const auto& kind = FileKind::own(content);
        const auto file = folder.getFolder().getChildFile(juce::String("saved") + kind.extension);
        // writerFor returns nullptr when the kind cannot write this data, and ASSERT_NE then ends
        // the helper.
        const auto writer = kind.writerFor(source);
        ASSERT_NE(writer, nullptr);
        ASSERT_EQ(writer->write(file), solmira::file::WriteError::noError);

        const auto* found = FileKind::of(file);
        // Compared by address: of must return the same table entry that own returned, not an equal
        // copy.
        ASSERT_EQ(found, &kind);
        const auto reader = found->readerFor(target);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->read(file), solmira::file::ReadError::noError);
    }

    solmira::test::TemporaryFolder folder;
};

TEST_F(FileKindFileTest, EachWritableKindReadsBackWhatItsWriterSaved)
{
    auto library = std::make_unique<solmira::data::LibraryData>();
    // Programs, live set entries and tuning entries are changed from their defaults, so the
    // comparisons after the read can tell a real read from untouched defaults.
    library->program(3).setName("Library 4");
    library->liveSets().setEntry(1, 2, 3);
    auto libraryBack = std::make_unique<solmira::data::LibraryData>();
    roundTrip(Content::library, *library, *libraryBack);
    EXPECT_EQ(libraryBack->program(3).getRecord(), library->program(3).getRecord());
    EXPECT_EQ(libraryBack->liveSets().entry(1, 2), 3);

    solmira::data::ProgramData program, programBack;
    program.setName("Single");
    roundTrip(Content::program, program, programBack);
    EXPECT_EQ(programBack.getRecord(), program.getRecord());

    auto preset = std::make_unique<solmira::data::PresetData>();
    preset->information.dataID = "Bank Z";
    // A program at index 499 checks that slots far from the start survive the round trip too.
    preset->program(499).setName("Last");
    auto presetBack = std::make_unique<solmira::data::PresetData>();
    roundTrip(Content::preset, *preset, *presetBack);
    EXPECT_EQ(presetBack->information.dataID, "Bank Z");
    EXPECT_EQ(presetBack->program(499).getRecord(), preset->program(499).getRecord());

    solmira::data::TuneScaleData scale, scaleBack;
    scale.setEntry(60, 62, 100);
    roundTrip(Content::scaleTuning, scale, scaleBack);
    EXPECT_EQ(scaleBack.getRecord(), scale.getRecord());

    solmira::data::TuneOctData octave, octaveBack;
    octave.setEntry(4, 5, 200);
    roundTrip(Content::octaveTuning, octave, octaveBack);
    EXPECT_EQ(octaveBack.getRecord(), octave.getRecord());
}

TEST_F(FileKindFileTest, AKindGivesNoReaderOrWriterForDataItDoesNotHold)
{
    auto library = std::make_unique<solmira::data::LibraryData>();
    solmira::data::ProgramData program;
    solmira::data::TuneScaleData scale;
    solmira::data::UserUnitData unit;

    // A library kind will not read into a single program, and a program kind will not write a
    // library. Octave and Scala scale kinds will not read into scale tuning data.
    EXPECT_EQ(FileKind::own(Content::library).readerFor(program), nullptr);
    EXPECT_EQ(FileKind::own(Content::program).writerFor(*library), nullptr);
    EXPECT_EQ(FileKind::own(Content::octaveTuning).readerFor(scale), nullptr);
    EXPECT_EQ(FileKind::own(Content::scalaScale).readerFor(scale), nullptr);
    EXPECT_NE(FileKind::own(Content::unitPackage).readerFor(unit), nullptr);
    // Unit packages can be read, but their kind has no writer at all.
    EXPECT_FALSE(FileKind::own(Content::unitPackage).hasWriter());

    // The librarian reads its siblings', the earlier editor's and the preset folder's files but
    // never writes them.
    for (const auto& kind : FileKind::all())
        EXPECT_TRUE(kind.origin == Origin::own || !kind.hasWriter()) << kind.extension;
    // The earlier editor's kind still gives a reader for library data.
    const auto* earlier = FileKind::of(juce::File("/tmp/old.smrae_all"));
    ASSERT_NE(earlier, nullptr);
    EXPECT_NE(earlier->readerFor(*library), nullptr);
}
} // namespace
