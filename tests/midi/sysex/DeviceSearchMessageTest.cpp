/*
 * Checks device search messages: a request built from a number, and a lookup that reads the echoed
 * number back out of a reply. Requests are pinned byte for byte. Replies are run through a table
 * of altered copies of one valid 15-byte reply, each matched against family 0x014B and a member
 * filter, where -1 accepts any member.
 */
#include "midi/sysex/DeviceSearchMessage.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
using namespace solmira::midi;
using solmira::test::Bytes;
using solmira::test::bytesOf;

TEST(DeviceSearchMessage, RequestEchoesTheLowSevenBits)
{
    EXPECT_EQ(bytesOf(DeviceSearchMessage::makeRequest(3)), (Bytes{0xF0, 0x42, 0x50, 0x00, 0x03, 0xF7}));
    // Only the low seven bits are echoed: 130 is 0x82, and 0x82 & 0x7F gives 0x02.
    EXPECT_EQ(bytesOf(DeviceSearchMessage::makeRequest(130)), (Bytes{0xF0, 0x42, 0x50, 0x00, 0x02, 0xF7}));
}

TEST(DeviceSearchMessage, RepliesMatchOnFamilyAndMember)
{
    // F0 42 50 01 xx ii fL fH mL mH xx xx xx xx F7
    const Bytes reply{0xF0, 0x42, 0x50, 0x01, 0x33, 0x02, 0x4B, 0x01, 0x05, 0x00, 1, 2, 3, 4, 0xF7};
    auto with = [&](std::size_t offset, uint8_t value)
    {
        auto changed = reply;
        changed[offset] = value;
        return changed;
    };
    // Keeps the closing F7 while changing the length: the copy is cut or zero-padded to length - 1
    // bytes and F7 is appended, so 14 and 16 test a wrong length, not a missing end.
    auto resized = [&](std::size_t length)
    {
        auto changed = reply;
        changed.resize(length - 1);
        changed.push_back(0xF7);
        return changed;
    };

    struct Case
    {
        const char* name;
        Bytes message;
        int member;
        // std::nullopt means the message must not be taken as a matching reply.
        std::optional<int> echo;
    };
    const Case cases[] = {
        {"any member", reply, -1, 2},
        {"the member searched for", reply, 5, 2},
        {"another member", reply, 6, std::nullopt},
        {"another family", with(6, 0x4C), -1, std::nullopt},
        {"family high byte's bit 7 is ignored", with(7, 0x81), -1, 2},
        {"14 bytes", resized(14), -1, std::nullopt},
        {"16 bytes", resized(16), -1, std::nullopt},
        {"not a reply", with(3, 0x00), -1, std::nullopt},
        {"another maker", with(1, 0x43), -1, std::nullopt},
        {"echo keeps 7 bits", with(5, 0x7F), -1, 0x7F},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DeviceSearchMessage::findReplyEcho(c.message.data(), c.message.size(), 0x014B, c.member), c.echo);
    }
}
} // namespace
