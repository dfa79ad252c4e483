/*
 * Tests buildUnitData, which joins a fixed-size unit header and a payload into one block or
 * refuses them with a message. headerFor builds a header with the test's module byte and fixed
 * other fields, and payloadOf builds a payload starting with given magic bytes. A refused build
 * leaves its reason in the message; a successful one empties it.
 */
#include "file/unit/UnitDataBuilder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::file::buildUnitData;
using solmira::file::UnitHeaderLayout;

UnitHeaderLayout::Bytes headerFor(int module)
{
    // Bytes not set below stay zero. The expected message text shows bytes 6 and 7 read as did
    // 0000ABCD and byte 10 as uid 00000007, and the name "Pad  " at offset 18 printed without its
    // trailing spaces.
    UnitHeaderLayout::Bytes header{};
    header[0] = static_cast<juce::uint8>(module);
    header[1] = 1;
    const juce::uint8 api[] = {0x00, 0x02, 0x01, 0x00};     // 1.02-0
    const juce::uint8 version[] = {0x03, 0x02, 0x01, 0x00}; // 1.02-3
    std::copy(std::begin(api), std::end(api), header.begin() + 2);
    header[6] = 0xcd;
    header[7] = 0xab;
    header[10] = 0x07;
    std::copy(std::begin(version), std::end(version), header.begin() + 14);
    const std::string name = "Pad  ";
    std::copy(name.begin(), name.end(), header.begin() + 18);
    return header;
}

juce::MemoryBlock payloadOf(const char* magic, size_t size)
{
    // Zero-filled. At most the first four bytes come from magic, so a size below four copies only
    // that many, and the rest get the pattern i * 7 + 1.
    juce::MemoryBlock payload(size, true);
    payload.copyFrom(magic, 0, std::min<size_t>(4, size));
    for (size_t i = 4; i < size; ++i)
        payload[i] = static_cast<char>(i * 7 + 1);
    return payload;
}

TEST(UnitDataBuilder, UnitIsHeaderPayloadAndZeroTrailer)
{
    const auto header = headerFor(4);
    const auto payload = payloadOf("UOSC", 1000);
    juce::String message = "stale";
    const auto unit = buildUnitData(header, payload, message);
    ASSERT_TRUE(unit.has_value()) << message;
    EXPECT_EQ(message, "");
    // 1024 header bytes, 1000 payload bytes and 132 zero bytes make 2156.
    ASSERT_EQ(unit->getSize(), 2156u);
    EXPECT_EQ(std::memcmp(unit->getData(), header.data(), 1024), 0);
    EXPECT_EQ(std::memcmp(static_cast<const char*>(unit->getData()) + 1024, payload.getData(), 1000), 0);
    for (size_t i = 2024; i < 2156; ++i)
        EXPECT_EQ((*unit)[i], 0) << i;
}

TEST(UnitDataBuilder, PayloadMustStartWithTheModuleMagic)
{
    struct Case
    {
        int module;
        const char* magic;
        size_t size;
        bool builds;
    };
    const Case cases[] = {
        {1, "UMOD", 16, true},  {2, "UDEL", 16, true}, {3, "UREV", 16, true}, {0, "UGLB", 4, true},
        {1, "UOSC", 16, false}, {4, "UOS", 3, false},  {4, "", 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.module) + " " + c.magic);
        juce::String message;
        const auto unit = buildUnitData(headerFor(c.module), payloadOf(c.magic, c.size), message);
        EXPECT_EQ(unit.has_value(), c.builds);
        EXPECT_EQ(message, c.builds ? "" : "Binary magic bytes do not match the manifest's declared target module.");
    }
}

TEST(UnitDataBuilder, InvalidHeaderIsRefusedWithItsDescription)
{
    auto farPlatform = headerFor(4);
    farPlatform[1] = 4; // target word 1028
    auto badModule = headerFor(5);
    auto unterminated = headerFor(4);
    const std::string fullName = "ABCDEFGHIJKLMN";
    std::copy(fullName.begin(), fullName.end(), unterminated.begin() + 18);

    struct Case
    {
        const char* name;
        UnitHeaderLayout::Bytes header;
        const char* message;
    };
    // Each header is refused with the same description of its fields, and a name filling all 14
    // bytes is printed whole. The UOSC payload matches module 4, so in the platform and name cases
    // only the header differs from a buildable unit.
    const Case cases[] = {
        {"platform", farPlatform,
         "Unit binary header is invalid. \"Pad\" v1.02-3 api:1.02-0 did:0000ABCD uid:00000007"},
        {"module", badModule, "Unit binary header is invalid. \"Pad\" v1.02-3 api:1.02-0 did:0000ABCD uid:00000007"},
        {"name", unterminated,
         "Unit binary header is invalid. \"ABCDEFGHIJKLMN\" v1.02-3 api:1.02-0 did:0000ABCD uid:00000007"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        juce::String message;
        EXPECT_FALSE(buildUnitData(c.header, payloadOf("UOSC", 16), message).has_value());
        EXPECT_EQ(message, c.message);
    }
}
} // namespace
