#pragma once

#include "data/user/UserUnitHeader.h"

#include <juce_core/juce_core.h>

#include <array>

namespace solmira::file
{
/** The 1024-byte header of a unit binary, built from a unit package's manifest. Multi-byte numbers
    are little-endian; bytes not listed are 0. Its first 32 bytes are the slot header
    (data::UserUnitHeader).
*/
struct UnitHeaderLayout
{
    static constexpr int size = 1024;
    using Bytes = std::array<juce::uint8, size>;

    /** The first bytes are the slot header; its fields are the header's own. */
    using SlotHeader = data::UserUnitHeader;
    static constexpr int targetOffset = SlotHeader::kindOffset; // 16 bits: platform number × 256 + module number
    static constexpr int apiVersionOffset = SlotHeader::apiVersionOffset;
    static constexpr int developerIdOffset = SlotHeader::developerIdOffset;
    static constexpr int unitIdOffset = SlotHeader::unitIdOffset;
    static constexpr int versionOffset = SlotHeader::unitVersionOffset;
    static constexpr int nameOffset = SlotHeader::nameOffset;
    static constexpr int nameFieldLength = SlotHeader::nameLength;
    static constexpr int maxNameLength = nameFieldLength - 1; // the field keeps room for the terminating NUL
    /** The number of parameters follows the slot header. */
    static constexpr int numParametersOffset = SlotHeader::size;

    /** Parameter descriptor i lies at firstParameterOffset + i × parameterSize. */
    static constexpr int firstParameterOffset = 36;
    static constexpr int parameterSize = 16;
    static constexpr int parameterMinimumOffset = 0; // signed byte
    static constexpr int parameterMaximumOffset = 1; // signed byte
    static constexpr int parameterTypeOffset = 2;
    static constexpr int parameterNameOffset = 3;
    static constexpr int maxParameterNameLength = 13; // NUL-terminated only when shorter
    /** Descriptors that fit in the header after the fixed fields. */
    static constexpr int maxParameters = (size - firstParameterOffset) / parameterSize;

    static constexpr juce::uint8 parameterTypePercent = 2;
    static constexpr juce::uint8 parameterTypeBipolar = 1; // no type and a negative minimum
    static constexpr juce::uint8 parameterTypeNone = 0;

    /** Bytes after the payload in a unit binary. */
    static constexpr int trailerSize = 132;

    static constexpr int numModules = 5;
    /** Manifest module names and payload magic, indexed by module number (the unit kind). */
    static constexpr const char* moduleNames[numModules] = {"global", "modfx", "delfx", "revfx", "osc"};
    static constexpr const char* moduleMagic[numModules] = {"UGLB", "UMOD", "UDEL", "UREV", "UOSC"};
    static constexpr int magicSize = 4;
    static constexpr int oscillatorModule = 4;

    static constexpr int numPlatforms = 3;
    /** Manifest platform names; platform number = index + 1. */
    static constexpr const char* platformNames[numPlatforms] = {"solmira", "felvane-kt", "varisk-digital"};
};

static_assert(UnitHeaderLayout::maxParameters == 61);
} // namespace solmira::file
