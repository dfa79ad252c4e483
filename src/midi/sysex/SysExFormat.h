#pragma once

#include "data/library/LiveSetBlockLayout.h"
#include "data/program/ProgramRecordLayout.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "data/user/UserUnitHeader.h"
#include "data/user/UserUnitKind.h"

#include <array>
#include <cstddef>
#include <cstdint>

/** The bytes of the instrument's system-exclusive protocol, in one place.

    Every data byte of a system-exclusive message is 7 bits. The instrument's own messages start
    with the seven-byte maker header; records travel packed (SevenBitPacking) or masked (bit 7
    cleared, for records that hold 7-bit values only).
*/
namespace solmira::midi::SysExFormat
{
inline constexpr uint8_t startOfExclusive = 0xF0;
inline constexpr uint8_t endOfExclusive = 0xF7;
inline constexpr uint8_t dataMask = 0x7F;

/** The MIDI manufacturer identifier of the instrument's maker. */
inline constexpr uint8_t manufacturerId = 0x42;
/** The family code of the instrument; the device manager holds it. */
inline constexpr int instrumentFamilyCode = 0x014B;
/** A member code of -1 matches every member of the family. */
inline constexpr int anyMemberCode = -1;

/** Family and member codes travel as two 7-bit bytes: bits 0 to 6 and bits 8 to 14 of the code. */
constexpr uint8_t codeLowByte(int code) noexcept
{
    return (uint8_t) (code & dataMask);
}

constexpr uint8_t codeHighByte(int code) noexcept
{
    return (uint8_t) ((code >> 8) & dataMask);
}

/** The code of its two bytes, as the analyzer and the device inquiry read it. */
constexpr int codeOf(uint8_t lowByte, uint8_t highByte) noexcept
{
    return highByte << 8 | lowByte;
}

/** A program number travels as two 7-bit bytes, low 7 bits first. */
constexpr uint8_t numberLowByte(int number) noexcept
{
    return (uint8_t) (number & dataMask);
}

constexpr uint8_t numberHighByte(int number) noexcept
{
    return (uint8_t) ((number >> 7) & dataMask);
}

constexpr int numberOf(uint8_t lowByte, uint8_t highByte) noexcept
{
    return lowByte | highByte << 7;
}

/** The maker header: F0 42 3c 00 fH fL ff (c the channel, fH fL the family code, ff the function). */
namespace Header
{
inline constexpr std::size_t size = 7;
inline constexpr std::size_t manufacturerOffset = 1;
inline constexpr std::size_t channelOffset = 2;
inline constexpr std::size_t familyHighOffset = 4;
inline constexpr std::size_t familyLowOffset = 5;
inline constexpr std::size_t functionOffset = 6;
/** Byte 2 is channelPrefix | channel; the analyzer checks the high nibble only. */
inline constexpr uint8_t channelPrefix = 0x30;
inline constexpr uint8_t channelPrefixMask = 0xF0;
inline constexpr uint8_t channelMask = 0x0F;
} // namespace Header

/** The arguments of an instrument message (numbers, module, slots) follow the maker header. */
inline constexpr std::size_t argumentOffset = Header::size;

/** The length of an instrument message with argumentCount argument bytes, F7 included. */
constexpr std::size_t messageSize(std::size_t argumentCount) noexcept
{
    return Header::size + argumentCount + 1;
}

/** Function codes, byte 6 of the maker header. */
namespace Function
{
inline constexpr uint8_t function0E = 0x0E;
inline constexpr uint8_t currentProgramDumpRequest = 0x10;
inline constexpr uint8_t tuneScaleDumpRequest = 0x14;
inline constexpr uint8_t tuneOctDumpRequest = 0x15;
inline constexpr uint8_t liveSetDumpRequest = 0x16;
inline constexpr uint8_t userSlotDataRequest = 0x19;
inline constexpr uint8_t userSlotClearRequest = 0x1B;
inline constexpr uint8_t programDumpRequest = 0x1C;
inline constexpr uint8_t userSlotMoveRequest = 0x1E;
inline constexpr uint8_t dataLoadCompleted = 0x23;
inline constexpr uint8_t dataLoadError = 0x24;
inline constexpr uint8_t dataFormatError = 0x26;
inline constexpr uint8_t firstUserContentError = 0x27;
inline constexpr uint8_t lastUserContentError = 0x2F;
inline constexpr uint8_t currentProgramDump = 0x40;
inline constexpr uint8_t tuneScaleDump = 0x44;
inline constexpr uint8_t tuneOctDump = 0x45;
inline constexpr uint8_t liveSetDump = 0x46;
inline constexpr uint8_t function47 = 0x47;
inline constexpr uint8_t function48 = 0x48;
inline constexpr uint8_t userSlotData = 0x49;
inline constexpr uint8_t userUnitDump = 0x4A;
inline constexpr uint8_t programDump = 0x4C;
inline constexpr uint8_t function51 = 0x51;
} // namespace Function

/** Sizes of the records carried by the dumps, in 8-bit bytes before packing or masking: the
    data model's records, which travel unchanged. */
inline constexpr std::size_t programRecordSize = data::ProgramRecordLayout::recordSize;
inline constexpr std::size_t liveSetRecordSize = data::LiveSetBlockLayout::blockSize;
inline constexpr std::size_t tuneScaleRecordSize = data::TuneScaleData::recordSize;
inline constexpr std::size_t tuneOctRecordSize = data::TuneOctData::recordSize;
inline constexpr std::size_t userSlotHeaderSize = data::UserUnitHeader::size;
inline constexpr std::size_t function51PayloadSize = 32;

/** Number byte of a tuning dump that addresses the instrument's current (edit) tuning. */
inline constexpr uint8_t currentTuningNumber = 0x7F;
/** Stored tunings are numbered 0 to 5; a request for a higher number is not recognised. */
inline constexpr int numberOfStoredTunings = 6;

/** Module numbers of the user slot messages: the kind of unit a module's slots hold. */
namespace Module
{
inline constexpr int modulationEffect = data::UserUnitKind::modulationEffect;
inline constexpr int delayEffect = data::UserUnitKind::delayEffect;
inline constexpr int reverbEffect = data::UserUnitKind::reverbEffect;
inline constexpr int oscillator = data::UserUnitKind::oscillator;
} // namespace Module

/** A user unit dump carries the module and the slot, then its block packed. */
inline constexpr std::size_t userUnitBlockOffset = argumentOffset + 2;
/** A user unit travels as one block: its length (unsigned 32-bit little-endian), four zero
    bytes, then the unit data. */
inline constexpr std::size_t userUnitBlockPrefixSize = 8;
inline constexpr std::size_t userUnitLengthOffset = 0;

/** A user slot reply of exactly this length, module and slot only, reports an empty slot. */
inline constexpr std::size_t emptyUserSlotReplySize = messageSize(2);
/** Offset of the packed slot header in a user slot reply: after the module, the slot and one
    more byte; bytes 7 to 9 are not examined. */
inline constexpr std::size_t userSlotHeaderOffset = argumentOffset + 3;

/** How a record travels in a message. */
enum class Encoding
{
    packed,
    masked
};

/** Where the number of a message sits: nowhere, in byte 7, or in bytes 7 and 8 (low 7 bits first). */
enum class NumberField
{
    none,
    oneByte,
    twoBytes
};

/** The layout of a dump: function code, number field, then the encoded record, then F7. */
struct DumpLayout
{
    uint8_t function;
    NumberField numberField;
    std::size_t recordSize;
    Encoding encoding;
};

inline constexpr DumpLayout currentProgramDumpLayout{Function::currentProgramDump, NumberField::none, programRecordSize,
                                                     Encoding::packed};
inline constexpr DumpLayout programDumpLayout{Function::programDump, NumberField::twoBytes, programRecordSize,
                                              Encoding::packed};
inline constexpr DumpLayout liveSetDumpLayout{Function::liveSetDump, NumberField::none, liveSetRecordSize,
                                              Encoding::packed};
inline constexpr DumpLayout tuneScaleDumpLayout{Function::tuneScaleDump, NumberField::oneByte, tuneScaleRecordSize,
                                                Encoding::masked};
inline constexpr DumpLayout tuneOctDumpLayout{Function::tuneOctDump, NumberField::oneByte, tuneOctRecordSize,
                                              Encoding::masked};
inline constexpr DumpLayout function51Layout{Function::function51, NumberField::none, function51PayloadSize,
                                             Encoding::packed};

/** Universal non-real-time messages: the device inquiry and its reply. */
namespace DeviceInquiry
{
inline constexpr uint8_t universalNonRealTime = 0x7E;
inline constexpr uint8_t allChannels = 0x7F;
inline constexpr uint8_t generalInformation = 0x06;
inline constexpr uint8_t request = 0x01;
inline constexpr uint8_t reply = 0x02;
inline constexpr std::size_t requestSize = 6;
/** The device a request addresses (a channel or allChannels); in a reply, the channel. */
inline constexpr std::size_t deviceOffset = 2;
inline constexpr std::size_t subIdOffset = 3;
inline constexpr std::size_t subId2Offset = 4;

/** The reply F0 7E ch 06 02 42 fL fH mL mH s0 s1 s2 s3 F7. */
inline constexpr std::size_t replySize = 15;
inline constexpr std::size_t replyManufacturerOffset = 5;
inline constexpr std::size_t replyFamilyOffset = 6;
inline constexpr std::size_t replyMemberOffset = 8;
/** Major, minor and release of the instrument's software, then a byte the system does not use. */
inline constexpr std::size_t replyVersionOffset = 10;
inline constexpr std::size_t versionSize = 4;

/** Software up to this version (major, minor, release) has no user unit slots to transfer. */
inline constexpr std::array<uint8_t, 3> lastVersionWithoutUserUnits{1, 0, 12};
} // namespace DeviceInquiry

/** The device search of the scanner: request F0 42 50 00 ii F7, reply of exactly 15 bytes
    F0 42 50 01 xx ii fL fH mL mH xx xx xx xx F7, ii echoing the request. */
namespace DeviceSearch
{
inline constexpr uint8_t searchChannel = 0x50;
inline constexpr uint8_t request = 0x00;
inline constexpr uint8_t reply = 0x01;
inline constexpr std::size_t requestSize = 6;
inline constexpr std::size_t requestEchoOffset = 4;
inline constexpr std::size_t replySize = 15;
inline constexpr std::size_t replyEchoOffset = 5;
inline constexpr std::size_t replyFamilyOffset = 6;
inline constexpr std::size_t replyMemberOffset = 8;
/** The instrument's channel and its software version; the scanner does not examine them. */
inline constexpr std::size_t replyChannelOffset = 4;
inline constexpr std::size_t replyVersionOffset = 10;
} // namespace DeviceSearch
} // namespace solmira::midi::SysExFormat
