/*
 * Checks what happens when unit package files are dropped onto a user unit list: which files load
 * and into which slots, which undo steps they leave, and which error messages appear. The fixture
 * loads the English table so error text can be compared. It resets the slots and installs
 * recording dialogs, so errors are logged rather than shown. unit writes a package into a
 * temporary folder and returns its path, and textFile is a file that is not a package, dropped
 * among the others.
 */
#include "application/ApplicationUndoManager.h"
#include "application/ModalDialogState.h"
#include "application/filecommands/FileDropProcessor.h"
#include "localisation/LocalisationTable.h"
#include "support/RecordingFileCommandDialogs.h"
#include "support/TestSettingsFolder.h"
#include "support/UnitPackages.h"
#include "support/UserSlots.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::FileDropProcessor;
using solmira::application::UserUnitFamily;
using solmira::data::UserUnitKind;
using solmira::test::UserSlots;

class UserUnitDropTest : public testing::Test
{
protected:
    void SetUp() override
    {
        solmira::localisation::LocalisationTable::getInstance()->loadTable(
            solmira::localisation::LocalisationTable::TableLanguage::english);
        UserSlots::reset();
        solmira::test::RecordingFileCommandDialogs::install(dialogs);
    }
    void TearDown() override
    {
        solmira::test::RecordingFileCommandDialogs::reset();
        UserSlots::reset();
    }

    // Only the extension varies between calls; the test drops a package named with a second
    // extension and expects it to load too.
    juce::String unit(const char* module, const char* name, const juce::String& extension = ".smraunit")
    {
        return solmira::test::writeUnitPackage(folder, module, name, extension).getFullPathName();
    }

    static const UserUnitFamily& oscillators() { return UserUnitFamily::of(UserUnitKind::oscillator); }

    solmira::test::TemporaryFolder folder;
    solmira::test::RecordingFileCommandDialogs::Log dialogs;
    // Declared after folder, so the folder already exists when this initialiser writes into it.
    const juce::String textFile = folder.write("notes.txt", juce::String("notes")).getFullPathName();
};

TEST_F(UserUnitDropTest, PackagesDroppedOnARowFillTheSlotsFromThereUntilTheLastOne)
{
    const juce::StringArray files{unit("osc", "Saw"), textFile, unit("osc", "Square", ".flvnktunit"),
                                  unit("osc", "Noise")};
    // Trace: Saw goes to row 14, the text file is skipped, Square goes to row 15, and Noise would
    // need a 17th slot of 16, so it is dropped silently; 2 units loaded.
    EXPECT_EQ(FileDropProcessor().dropUserUnitFiles(files, 14, UserUnitKind::oscillator), 2);
    EXPECT_EQ(UserSlots::nameOf(oscillators(), 14), "Saw");
    EXPECT_EQ(UserSlots::nameOf(oscillators(), 15), "Square") << "the text file takes no slot";
    EXPECT_EQ(UserSlots::nameOf(oscillators(), 13), "");
    EXPECT_TRUE(dialogs.errors.empty()) << "the package past the last slot is left alone";

    auto* undoManager = solmira::application::ApplicationUndoManager::getInstance();
    // An oscillator load records this transaction name, one per package.
    EXPECT_EQ(undoManager->getUndoDescription(), "LoadUserOscData");
    // A single undo takes back only Square, the last package.
    ASSERT_TRUE(undoManager->undo());
    EXPECT_EQ(UserSlots::nameOf(oscillators(), 15), "");
    EXPECT_EQ(UserSlots::nameOf(oscillators(), 14), "Saw") << "each package is one step";
}

TEST_F(UserUnitDropTest, NothingLoadsBelowTheLastRowOrWhileADialogIsOpen)
{
    const juce::StringArray files{unit("osc", "Saw")};
    // A negative row loads nothing.
    EXPECT_EQ(FileDropProcessor().dropUserUnitFiles(files, -1, UserUnitKind::oscillator), 0);
    {
        // While this scope lives a modal dialog counts as open, and drops are refused.
        const solmira::application::ModalDialogScope dialog;
        EXPECT_FALSE(FileDropProcessor::isInterestedInUnitFiles(files));
        EXPECT_EQ(FileDropProcessor().dropUserUnitFiles(files, 0, UserUnitKind::oscillator), 0);
    }
    // All 16 oscillator slots are still empty.
    EXPECT_EQ(UserSlots::namesOf(oscillators()), std::vector<juce::String>(16));
    // A mix that includes one package is of interest; text alone is not.
    EXPECT_TRUE(FileDropProcessor::isInterestedInUnitFiles({textFile, files[0]}));
    EXPECT_FALSE(FileDropProcessor::isInterestedInUnitFiles({textFile}));
}

TEST_F(UserUnitDropTest, AUnitOfAnotherKindIsRefusedWithTheMismatchMessage)
{
    const auto& delays = UserUnitFamily::of(UserUnitKind::delayEffect);
    const juce::StringArray files{unit("osc", "Saw"), unit("delfx", "Tape")};
    // Trace: the oscillator package meant for row 2 is refused and logged, and Tape still advances
    // to row 3, so 1 unit loads.
    EXPECT_EQ(FileDropProcessor().dropUserUnitFiles(files, 2, UserUnitKind::delayEffect), 1);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // Compared by prefix, since the message may go on after the localised text.
    EXPECT_TRUE(
        dialogs.errors[0].startsWith(solmira::localisation::getLocalisedString("ReadErrorUserUnitFileWrongModule")));
    EXPECT_EQ(UserSlots::nameOf(delays, 2), "") << "the oscillator did not load";
    EXPECT_EQ(UserSlots::nameOf(delays, 3), "Tape") << "the next package still goes to the next slot";

    // Loads one matching package straight into slot 0 of every family, checking that each kind is
    // accepted and records its own undo name.
    for (const auto& family : UserUnitFamily::all())
    {
        SCOPED_TRACE(family.tableName);
        // Maps each kind to the module tag written into its package; at() throws for a family
        // whose kind is missing, which fails the test.
        static const std::map<int, const char*> modules{{UserUnitKind::oscillator, "osc"},
                                                        {UserUnitKind::modulationEffect, "modfx"},
                                                        {UserUnitKind::delayEffect, "delfx"},
                                                        {UserUnitKind::reverbEffect, "revfx"}};
        EXPECT_TRUE(FileDropProcessor().loadUserUnitData(juce::File(unit(modules.at(family.unitKind), "Own")), 0,
                                                         family.unitKind));
        EXPECT_EQ(UserSlots::nameOf(family, 0), "Own");
        EXPECT_EQ(solmira::application::ApplicationUndoManager::getInstance()->getUndoDescription(),
                  family.loadTransaction);
    }
}
} // namespace
