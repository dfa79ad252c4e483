/*
 * Runs one typed test suite over both tuning working copies, the scale one and the octave one.
 * Each Kind struct supplies what differs between them: the working-copy and slot types, the
 * console lines expected for bad slot numbers, access to the matching library slot, the records
 * the recording transmission captured, and an observer that counts change notifications. The
 * fixture resets the working copy and edit-state singletons, rebuilds the library, then attaches
 * the observer and transmission. Tests read the observer count only after dispatchPendingMessages.
 */
#include "data/CurrentTuningKinds.h"
#include "data/DataCenter.h"
#include "support/RecordingTransmission.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::DataCenter;
using solmira::data::TuningEditState;
using solmira::test::dispatchPendingMessages;

/** What differs between the scale and the octave working copy. */
struct ScaleKind
{
    using Current = solmira::data::CurrentTuneScaleData;
    using Tuning = solmira::data::TuneScaleData;
    // Line expected from loadSlot for slot 7, where %03d pads the number to three digits
    // ("...:007").
    static constexpr const char* loadLine = "TuneScale Change invalid:%03d\n";
    // Line expected from storeToSlot for slot 9, which appears in the output as "009".
    static constexpr const char* storeLine = "setTuneScaleToTuningList:%03d\n";
    // Returns a reference into the DataCenter library, so tests can write a slot directly and
    // compare it with the working copy.
    static Tuning& slot(int i) { return DataCenter::getInstance()->tuneScale(i); }
    static const std::vector<Tuning>& sent(const solmira::test::RecordingTransmission& t) { return t.scales; }
    // Counts each notification so a test can check how many changes were announced.
    struct Observer : solmira::data::CurrentTuneScaleDataObserver
    {
        void currentTuneScaleDataChanged() override { ++count; }
        int count = 0;
    };
};

// Same roles as ScaleKind, bound to the octave working copy, its slots and its recorded octave
// sends.
struct OctKind
{
    using Current = solmira::data::CurrentTuneOctData;
    using Tuning = solmira::data::TuneOctData;
    static constexpr const char* loadLine = "TuneOct Change invalid:%03d\n";
    static constexpr const char* storeLine = "setTuneOctToTuningList:%03d\n";
    static Tuning& slot(int i) { return DataCenter::getInstance()->tuneOct(i); }
    static const std::vector<Tuning>& sent(const solmira::test::RecordingTransmission& t) { return t.octaves; }
    struct Observer : solmira::data::CurrentTuneOctDataObserver
    {
        void currentTuneOctDataChanged() override { ++count; }
        int count = 0;
    };
};

template <class Kind> class CurrentTuningDataTest : public testing::Test
{
protected:
    using Current = typename Kind::Current;
    using Tuning = typename Kind::Tuning;

    // The singletons are reset before the library is initialized so no state from an earlier test
    // carries over. The count is zeroed after dispatching so notifications caused by the setup are
    // not counted.
    void SetUp() override
    {
        solmira::test::resetSingleton<Current>();
        solmira::test::resetSingleton<TuningEditState>();
        DataCenter::getInstance()->initializeLibrary();
        current().addListener(&observer);
        current().setTransmission(&transmission);
        dispatchPendingMessages();
        observer.count = 0;
    }

    // The working copy is a singleton that outlives this fixture, so it must not keep pointers to
    // the fixture's observer and transmission.
    void TearDown() override
    {
        current().removeListener(&observer);
        current().setTransmission(nullptr);
    }

    static Current& current() { return *Current::getInstance(); }

    // Builds the exact console text expected, for example line(loadLine, 7).
    static std::string line(const char* format, int value)
    {
        return juce::String::formatted(format, value).toStdString();
    }

    typename Kind::Observer observer;
    solmira::test::RecordingTransmission transmission;
};

using Kinds = testing::Types<ScaleKind, OctKind>;
TYPED_TEST_SUITE(CurrentTuningDataTest, Kinds);

TYPED_TEST(CurrentTuningDataTest, LoadingMasksTheBytesAndTakesTuningZeroForSix)
{
    auto& current = this->current();
    // Slot 0 is filled with 0xff so that masking shows: a loaded 0xff byte must come out as 0x7f.
    std::vector<juce::uint8> bytes((size_t) TestFixture::Tuning::recordSize, 0xff);
    TypeParam::slot(0).setRecord(bytes.data(), bytes.size());
    // Gives slot 3 a record that differs from slot 0.
    TypeParam::slot(3).setEntry(1, 5, 4000);

    current.loadSlot(3);
    EXPECT_EQ(current.getRecord(), TypeParam::slot(3).getRecord());
    EXPECT_EQ(current.getCurrentTuning(), 3);

    // Slot numbers 6 and -4 both fall back to tuning 0 without printing, and each byte of the
    // result is 0xff & 0x7f = 0x7f.
    for (int n : {6, -4})
    {
        testing::internal::CaptureStdout();
        current.loadSlot(n);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(current.getCurrentTuning(), 0);
        EXPECT_TRUE(
            std::all_of(current.getRecord().begin(), current.getRecord().end(), [](auto b) { return b == 0x7f; }));
    }

    // Slot 7 is rejected with a printed line, and neither the record nor the current tuning
    // changes.
    const auto before = current.getRecord();
    testing::internal::CaptureStdout();
    current.loadSlot(7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), this->line(TypeParam::loadLine, 7));
    EXPECT_EQ(current.getRecord(), before);
    EXPECT_EQ(current.getCurrentTuning(), 0);

    // All four loads together yield one counted notification, and no tuning has been sent yet.
    dispatchPendingMessages();
    EXPECT_EQ(this->observer.count, 1);
    EXPECT_TRUE(TypeParam::sent(this->transmission).empty()) << "held until the editor is used";
}

TYPED_TEST(CurrentTuningDataTest, StoringSendsOnlyOnceTheEditorReleasedTheTransmission)
{
    auto& current = this->current();
    // Marks the slot's text so the test can show that storing replaces only the record.
    TypeParam::slot(2).information.programmer = "kept";
    current.setCent(1, -20);

    current.storeToSlot(2);
    EXPECT_EQ(TypeParam::slot(2).getRecord(), current.getRecord());
    EXPECT_EQ(TypeParam::slot(2).information.programmer, "kept");
    EXPECT_TRUE(TypeParam::sent(this->transmission).empty());

    // Storing sends a record only after the edit state releases the transmission. The sent record
    // carries the latest cent value, 10.
    TuningEditState::getInstance()->releaseTransmission();
    current.setCent(1, 10);
    current.storeToSlot(2);
    ASSERT_EQ(TypeParam::sent(this->transmission).size(), 1u);
    EXPECT_EQ(TypeParam::sent(this->transmission).back().centOf(1), 10);

    // Slot 9 is out of range: the store prints its line and sends nothing more.
    testing::internal::CaptureStdout();
    current.storeToSlot(9);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), this->line(TypeParam::storeLine, 9));
    EXPECT_EQ(TypeParam::sent(this->transmission).size(), 1u);
}
} // namespace
