/*
 * Checks a 1024-byte unit header and, if it passes, joins it with the payload into one zero-padded
 * unit binary. Otherwise it returns nothing and sets a message. buildUnitData runs isValid, then
 * compares the payload's first four bytes with the module's magic, then allocates and copies.
 * describe adds the header's fields to the invalid-header message.
 */
#include "file/unit/UnitDataBuilder.h"

#include "data/user/UserUnitHeader.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace solmira::file
{
namespace
{
using Layout = UnitHeaderLayout;

// The target word is module in the low byte and platform in the high byte, so below 1024 means
// platform at most 3.
constexpr int targetWordLimit = 1024;

// The header as the unit lists show it: name, version, API version and the two identifiers.
juce::String describe(const Layout::Bytes& header)
{
    data::UserUnitHeader::Bytes slotHeader{};
    // The slot header accessors take their own array, so the leading bytes are copied into one.
    std::copy_n(header.begin(), slotHeader.size(), slotHeader.begin());
    using Slot = data::UserUnitHeader;

    juce::String name;
    for (int i = 0; i < Layout::nameFieldLength && header[static_cast<size_t>(Layout::nameOffset + i)] != 0; ++i)
    {
        const auto c = header[static_cast<size_t>(Layout::nameOffset + i)];
        // Stops at the first NUL or the field end; bytes outside 0x20 to 0x7E show as '?'.
        name += static_cast<juce::juce_wchar>(c >= 0x20 && c < 0x7f ? c : '?');
    }
    // Identifiers print as eight uppercase hex digits, such as 0000002A for 42.
    return "\"" + name.trimEnd() + "\" v" + Slot::versionText(Slot::unitVersionOf(slotHeader)) +
           " api:" + Slot::versionText(Slot::apiVersionOf(slotHeader)) + " did:" +
           juce::String::toHexString(static_cast<juce::int64>(Slot::developerIdOf(slotHeader)))
               .toUpperCase()
               .paddedLeft('0', 8) +
           " uid:" +
           juce::String::toHexString(static_cast<juce::int64>(Slot::unitIdOf(slotHeader)))
               .toUpperCase()
               .paddedLeft('0', 8);
}

bool isValid(const Layout::Bytes& header)
{
    const int target = header[Layout::targetOffset] | (header[Layout::targetOffset + 1] << 8);
    const auto nameBegin = header.begin() + Layout::nameOffset;
    // The module byte must stay below numModules because buildUnitData indexes moduleMagic with
    // it; the name field must hold a NUL.
    return target < targetWordLimit && header[Layout::targetOffset] < Layout::numModules &&
           std::find(nameBegin, nameBegin + Layout::nameFieldLength, 0) != nameBegin + Layout::nameFieldLength;
}
} // namespace

std::optional<juce::MemoryBlock> buildUnitData(const UnitHeaderLayout::Bytes& header, const juce::MemoryBlock& payload,
                                               juce::String& message)
{
    if (!isValid(header))
    {
        message = "Unit binary header is invalid. " + describe(header);
        return std::nullopt;
    }

    const char* magic = Layout::moduleMagic[header[Layout::targetOffset]];
    // A payload shorter than four bytes is refused before memcmp would read four.
    if (payload.getSize() < static_cast<size_t>(Layout::magicSize) ||
        std::memcmp(payload.getData(), magic, static_cast<size_t>(Layout::magicSize)) != 0)
    {
        message = "Binary magic bytes do not match the manifest's declared target module.";
        return std::nullopt;
    }

    juce::MemoryBlock unit;
    try
    {
        // The true flag zero-fills, which leaves the 132 trailer bytes as zeros; an allocation
        // failure becomes a message instead of an exception.
        unit.setSize(header.size() + payload.getSize() + Layout::trailerSize, true);
    }
    catch (const std::bad_alloc&)
    {
        message = "Could not allocate temporary payload buffer.";
        return std::nullopt;
    }
    unit.copyFrom(header.data(), 0, header.size());
    unit.copyFrom(payload.getData(), static_cast<int>(header.size()), payload.getSize());
    // Cleared so a success carries no stale reason.
    message.clear();
    return unit;
}
} // namespace solmira::file
