/*
 * Checks how a user unit's header bytes become a slot's state and texts, and how slots behave in
 * UserData and UserUnitData. makeHeader builds header bytes that are fed either with an instrument
 * slot number or inside a whole unit binary. The texts come from UserUnitHeader's decoding of
 * those bytes. The tests then follow a slot through slot assignment, copying and out-of-range
 * lookups.
 */
#include "data/user/UserData.h"
#include "data/user/UserUnitData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace
{
using solmira::data::UserSlotData;
using solmira::data::UserUnitHeader;

/** A header as the instrument sends it: kind, API version 1.02-3, unit version 2.10-0, a name. */
std::vector<juce::uint8> makeHeader(int kind, const char* name)
{
    std::vector<juce::uint8> header(UserUnitHeader::size, 0);
    header[0] = (juce::uint8) kind;
    const juce::uint8 apiVersion[] = {0x03, 0x02, 0x01, 0x00};
    const juce::uint8 unitVersion[] = {0x00, 0x0a, 0x02, 0x00};
    std::copy(std::begin(apiVersion), std::end(apiVersion), header.begin() + 2);
    std::copy(std::begin(unitVersion), std::end(unitVersion), header.begin() + 14);
    // The name is cut to 14 bytes and gets no terminator of its own; a shorter name is ended by
    // the zeros left in the header.
    std::memcpy(header.data() + 18, name, std::min<size_t>(std::strlen(name), 14));
    return header;
}

TEST(UserUnitHeaderTest, VersionTexts)
{
    // Versions are read as patch in the low byte, minor next and major above. Each field is capped
    // at 99, so 0x7f and 100 both print as 99. The top byte is ignored, which is why 0xff010203
    // reads as "1.02-3".
    const std::pair<juce::uint32, const char*> cases[] = {
        {66051, "1.02-3"},        {0, "0.00-0"},           {(100u << 16) | (100u << 8) | 100u, "99.99-99"},
        {0x00637f63, "99.99-99"}, {0x000c2a07, "12.42-7"}, {0xff010203, "1.02-3"},
    };
    for (const auto& [version, text] : cases)
    {
        SCOPED_TRACE(version);
        EXPECT_EQ(UserUnitHeader::versionText(version), text);
    }
}

TEST(UserSlotDataTest, SlotReportedByTheInstrumentShowsItsHeader)
{
    // A first byte of 0x84 gives kind 4, so its top bit is not part of the kind. A name of exactly
    // 14 characters fills the field with no terminator.
    const auto header = makeHeader(0x84, "FourteenChars!");
    // Built from a device slot and header bytes, a slot is occupied yet holds no unit binary.
    const UserSlotData slot(5, header.data(), header.size());
    EXPECT_EQ(slot.getSlotState(), UserSlotData::slotOccupied);
    EXPECT_EQ(slot.getDeviceSlot(), 5);
    EXPECT_TRUE(slot.getUnitBinary().isEmpty());
    EXPECT_EQ(UserUnitHeader::kindOf(slot.getHeader()), 4);
    EXPECT_EQ(slot.nameText(), "FourteenChars!");
    EXPECT_EQ(slot.apiVersionText(), "1.02-3");
    EXPECT_EQ(slot.unitVersionText(), "2.10-0");

    const auto shortName = makeHeader(1, "Chorus");
    EXPECT_EQ(UserSlotData(0, shortName.data(), shortName.size()).nameText(), "Chorus");
}

TEST(UserSlotDataTest, EmptyHeadersAndBinariesGiveEmptySlotsWithoutTexts)
{
    // Kind 0 means nothing is in the slot, even though a name is still present in the header
    // bytes.
    auto header = makeHeader(0, "Leftover");
    const UserSlotData reported(2, header.data(), header.size());
    // One byte is too short for a header, so this slot is empty too.
    const UserSlotData truncated(3, header.data(), 1);
    const UserSlotData fromEmptyBinary{juce::MemoryBlock()};
    const UserSlotData fresh;

    for (const auto* slot : {&reported, &truncated, &fromEmptyBinary, &fresh})
    {
        EXPECT_EQ(slot->getSlotState(), UserSlotData::slotEmpty);
        EXPECT_EQ(slot->nameText(), "");
        EXPECT_EQ(slot->apiVersionText(), "");
        EXPECT_EQ(slot->unitVersionText(), "");
    }
    EXPECT_EQ(reported.getDeviceSlot(), 2);
    EXPECT_EQ(fresh.getDeviceSlot(), UserSlotData::noDeviceSlot);
}

TEST(UserSlotDataTest, LoadedUnitBecomesOccupiedWhenItGetsAnInstrumentSlot)
{
    auto bytes = makeHeader(2, "Echo");
    bytes.resize(100, 0x55);
    const juce::MemoryBlock binary(bytes.data(), bytes.size());

    // A binary on its own, without an instrument slot, makes the slot loaded rather than occupied.
    UserSlotData loaded(binary);
    EXPECT_EQ(loaded.getSlotState(), UserSlotData::slotLoaded);
    EXPECT_EQ(loaded.getDeviceSlot(), UserSlotData::noDeviceSlot);
    EXPECT_EQ(loaded.getUnitBinary(), binary);
    EXPECT_EQ(loaded.nameText(), "Echo");

    // Giving a loaded slot a device slot turns it occupied. An empty slot keeps its empty state
    // but still stores the number.
    loaded.setDeviceSlot(3);
    EXPECT_EQ(loaded.getSlotState(), UserSlotData::slotOccupied);
    EXPECT_EQ(loaded.getDeviceSlot(), 3);

    UserSlotData empty;
    empty.setDeviceSlot(3);
    EXPECT_EQ(empty.getSlotState(), UserSlotData::slotEmpty);
    EXPECT_EQ(empty.getDeviceSlot(), 3);
}

TEST(UserSlotDataTest, AssignmentCopiesEveryMemberAlsoBetweenEmptyAndLoadedSlots)
{
    auto bytes = makeHeader(2, "Echo");
    const juce::MemoryBlock binary(bytes.data(), bytes.size());
    const UserSlotData loaded(binary);
    const UserSlotData empty;

    UserSlotData slot;
    slot = empty;
    EXPECT_EQ(slot.getSlotState(), UserSlotData::slotEmpty);
    EXPECT_TRUE(slot.getUnitBinary().isEmpty());

    slot = loaded;
    EXPECT_EQ(slot.getSlotState(), UserSlotData::slotLoaded);
    EXPECT_EQ(slot.getUnitBinary(), binary);
    EXPECT_EQ(slot.nameText(), "Echo");

    slot.setDeviceSlot(4);
    // Assignment copies the device slot as well, so the 4 set just before is replaced by
    // noDeviceSlot.
    slot = empty;
    EXPECT_EQ(slot.getSlotState(), UserSlotData::slotEmpty);
    EXPECT_EQ(slot.getDeviceSlot(), UserSlotData::noDeviceSlot);
    EXPECT_TRUE(slot.getUnitBinary().isEmpty()) << "the binary of the unit assigned over must not stay";
    EXPECT_EQ(slot.nameText(), "");
}

TEST(UserDataTest, BadSlotIndicesPrintTheirLineAndYieldTheSpare)
{
    solmira::data::UserData userData;
    const auto header = makeHeader(4, "Spare");
    const UserSlotData marked(0, header.data(), header.size());

    // Each kind pairs an accessor with its slot count and the line it prints for a bad index.
    struct Kind
    {
        std::function<UserSlotData&(int)> slot;
        int count;
        const char* message;
    };
    const Kind kinds[] = {
        {[&](int i) -> UserSlotData& { return userData.oscillator(i); }, 16, "User oscillator slot index error: %d\n"},
        {[&](int i) -> UserSlotData& { return userData.modulationEffect(i); }, 16,
         "User modulation fx slot index error: %d\n"},
        {[&](int i) -> UserSlotData& { return userData.delayEffect(i); }, 8, "User delay fx slot index error: %d\n"},
        {[&](int i) -> UserSlotData& { return userData.reverbEffect(i); }, 8, "User reverb fx slot index error: %d\n"},
    };
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.message);
        testing::internal::CaptureStdout();
        auto* first = &kind.slot(0);
        auto* last = &kind.slot(kind.count - 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        // The two ends of the range must be distinct slots, not the spare.
        EXPECT_NE(first, last);

        // The indices -1 and count lie just outside the range on each side.
        for (int bad : {-1, kind.count})
        {
            testing::internal::CaptureStdout();
            auto& spare = kind.slot(bad);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), juce::String::formatted(kind.message, bad).toStdString());
            // Writing into the spare must not reach any real slot; the loop below checks that
            // every slot stays empty.
            spare = marked;
        }
        for (int i = 0; i < kind.count; ++i)
            EXPECT_EQ(kind.slot(i).getSlotState(), UserSlotData::slotEmpty) << "slot " << i;
    }
}

TEST(UserUnitDataTest, KindAndErrorTextFollowTheBuild)
{
    solmira::data::UserUnitData unit;
    // A new unit has no binary yet, so its kind is -1 and its error text is set.
    EXPECT_EQ(unit.getErrorText(), "Uninitialized data.");
    EXPECT_EQ(unit.unitKind(), -1);

    const juce::uint8 oscillator[] = {0x84, 0x00, 0x01};
    // Setting a binary clears the error text, and the kind comes from its first byte.
    unit.setUnitBinary(juce::MemoryBlock(oscillator, sizeof(oscillator)));
    EXPECT_EQ(unit.unitKind(), 4);
    EXPECT_EQ(unit.getErrorText(), "");

    // A build error makes the kind -1 again, even though the binary stays.
    unit.setBuildError("broken");
    EXPECT_EQ(unit.unitKind(), -1);
    EXPECT_EQ(unit.getErrorText(), "broken");
}
} // namespace
