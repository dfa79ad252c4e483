/*
 * Reads user unit packages, ZIP archives with a top folder holding manifest.json and payload.bin,
 * into UserUnitData through UserUnitFileReader, and checks the unit's module kind with
 * checkUserUnitModule. Test helpers write each package into a temporary folder before it is read.
 * A good package fills the unit; each broken one gives its own ReadError code and leaves the unit
 * in its default state.
 */
#include "file/unit/UserUnitFileReader.h"
#include "file/unit/UserUnitModuleCheck.h"
#include "file/unit/ZipUserUnitFileReader.h"
#include "support/TemporaryFolder.h"
#include "support/UnitPackages.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::UserUnitData;
using solmira::file::UserUnitFileReader;

using solmira::test::payloadOf;
using solmira::test::textBytes;
using Entry = solmira::test::ZipEntry;

// Prepends the three-byte UTF-8 byte order mark EF BB BF to the text.
juce::MemoryBlock withByteOrderMark(const juce::MemoryBlock& text)
{
    juce::MemoryBlock bytes("\xEF\xBB\xBF", 3);
    bytes.append(text.getData(), text.getSize());
    return bytes;
}

juce::String manifestFor(const char* module, const char* api = "1.2-0")
{
    return solmira::test::unitManifest(module, api);
}

// A package with the entries in the given order, the first one naming the top folder.
juce::File package(const solmira::test::TemporaryFolder& folder, const std::vector<Entry>& entries)
{
    // Fails the test if the archive was not written, but still returns the file so that the read
    // reports its own error.
    const auto file = solmira::test::writeZip(folder, entries);
    EXPECT_TRUE(file.existsAsFile());
    return file;
}

TEST(UserUnitFileReader, ValidOscillatorPackageLoadsIntoTheOscillatorListOnly)
{
    solmira::test::TemporaryFolder folder;
    const auto file = package(
        folder, {{"unit/manifest.json", textBytes(manifestFor("osc"))}, {"unit/payload.bin", payloadOf("UOSC", 1000)}});
    UserUnitData unit;
    UserUnitFileReader reader(unit);
    // On failure the reader's message is printed, so a refused package shows its reason.
    ASSERT_EQ(reader.read(file), solmira::file::ReadError::noError) << reader.getMessage();
    EXPECT_EQ(unit.getUnitBinary().getSize(), 2156u);
    // Kind 4 is the same number the manifest parser writes at header byte 0 for osc; delfx gives
    // 2.
    EXPECT_EQ(unit.unitKind(), 4);
    EXPECT_EQ(unit.getErrorText(), "");
    // checkUserUnitModule accepts only the kind asked for, and a default UserUnitData matches
    // none.
    EXPECT_EQ(solmira::file::checkUserUnitModule(unit, 4), solmira::file::ReadError::noError);
    EXPECT_EQ(solmira::file::checkUserUnitModule(unit, 2), solmira::file::ReadError::userUnitFileWrongModule);
    EXPECT_EQ(solmira::file::checkUserUnitModule(UserUnitData(), 4), solmira::file::ReadError::userUnitFileWrongModule);
}

// Other ZIP tools put the folder entry first; some editors begin the manifest with a byte order mark.
TEST(UserUnitFileReader, FolderEntryFirstAndManifestWithByteOrderMark)
{
    solmira::test::TemporaryFolder folder;
    const auto file = package(folder, {{"My Delay/", {}},
                                       {"My Delay/payload.bin", payloadOf("UDEL", 64)},
                                       {"My Delay/manifest.json", withByteOrderMark(textBytes(manifestFor("delfx")))}});
    UserUnitData unit;
    EXPECT_EQ(UserUnitFileReader(unit).read(file), solmira::file::ReadError::noError);
    EXPECT_EQ(unit.unitKind(), 2);
}

TEST(UserUnitFileReader, BrokenPackagesGiveTheirCodeAndLeaveTheUnitAlone)
{
    const auto manifest = textBytes(manifestFor("osc"));
    const auto payload = payloadOf("UOSC", 100);
    struct Case
    {
        const char* name;
        std::vector<Entry> entries;
        int code;
        juce::String message;
    };
    // Codes: 35 for files at the root and for a single entry, 36 when manifest.json is missing
    // (the name is matched case-sensitively, so Manifest.json does not count), 37 when payload.bin
    // is outside the manifest's folder, 38 for a refused manifest with the parser's message, 34
    // for a payload whose magic bytes do not match the module or that is empty.
    const Case cases[] = {
        {"files at the root", {{"manifest.json", manifest}, {"payload.bin", payload}}, 35, {}},
        {"one entry", {{"unit/manifest.json", manifest}}, 35, {}},
        {"no manifest", {{"unit/payload.bin", payload}, {"unit/Manifest.json", manifest}}, 36, {}},
        {"no payload", {{"unit/manifest.json", manifest}, {"other/payload.bin", payload}}, 37, {}},
        {"manifest not valid",
         {{"unit/manifest.json", textBytes(manifestFor("osc", "1.100-0"))}, {"unit/payload.bin", payload}},
         38,
         "API version component out of range. (1.100-0)"},
        {"payload of another module",
         {{"unit/manifest.json", textBytes(manifestFor("modfx"))}, {"unit/payload.bin", payload}},
         34,
         "Binary magic bytes do not match the manifest's declared target module."},
        {"empty payload", {{"unit/manifest.json", manifest}, {"unit/payload.bin", {}}}, 34, {}},
    };
    solmira::test::TemporaryFolder folder;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UserUnitData unit;
        UserUnitFileReader reader(unit);
        EXPECT_EQ(static_cast<int>(reader.read(package(folder, c.entries))), c.code);
        // Only cases that give a text check the message.
        if (c.message.isNotEmpty())
        {
            EXPECT_EQ(reader.getMessage(), c.message);
        }
        // A failed read must leave the unit exactly as a fresh UserUnitData: its default error
        // text and kind -1.
        EXPECT_EQ(unit.getErrorText(), "Uninitialized data.");
        EXPECT_EQ(unit.unitKind(), -1);
    }

    UserUnitData unit;
    // A file that is not ZIP and a file that does not exist both fail at uncompressing, before any
    // entry is looked at.
    EXPECT_EQ(UserUnitFileReader(unit).read(folder.write("text.smraunit", juce::String("not a zip"))),
              solmira::file::ReadError::failedToUncompressZipFile);
    EXPECT_EQ(UserUnitFileReader(unit).read(folder.getFolder().getChildFile("missing.smraunit")),
              solmira::file::ReadError::failedToUncompressZipFile);
    // A ZipUserUnitFileReader that has read nothing reports this text.
    EXPECT_EQ(solmira::file::ZipUserUnitFileReader(folder.getFolder()).getMessage(), "Unitialized.");
}
} // namespace
