/*
 * Plays the instrument for the framework tests. It takes each message from a loopback endpoint,
 * logs it together with its function byte, and answers it either with a test-supplied hook or with
 * a default answer built from deterministic records. It also builds the messages tests send or
 * return themselves: acknowledgements, errors, inquiry replies, user slot replies, dumps and
 * truncated dumps. One mutex guards the hook, the log and the software version, because receive
 * runs from the endpoint's callback while tests change the hook and read the log.
 */
#include "ScriptedInstrument.h"

#include "midi/sysex/SevenBitPacking.h"
#include "midi/sysex/SysExFormat.h"
#include "support/Bytes.h"

namespace solmira::test
{
namespace Format = midi::SysExFormat;

namespace
{
// Builds bytes from each index and the seed, so every record is the same on each run but differs
// between seeds. With seed 1 and mask 0xFF, index 0 gives 38 and index 1 gives 189. The 0x7F mask
// keeps tuning records within seven-bit data.
ScriptedInstrument::Bytes pattern(std::size_t size, int seed, std::uint8_t mask)
{
    ScriptedInstrument::Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = (std::uint8_t)((i * 151 + (std::size_t) seed * 31 + 7) & mask);
    return bytes;
}
} // namespace

ScriptedInstrument::ScriptedInstrument()
    : generator(channel, Format::instrumentFamilyCode)
{
    // From here on, every message the endpoint delivers goes through receive.
    endpoint.setReceiveFunction([this](const std::uint8_t* bytes, int count) { receive(bytes, count); });
}

ScriptedInstrument::~ScriptedInstrument()
{
    // Detaches the callback before the object's members are destroyed.
    endpoint.setReceiveFunction({});
}

void ScriptedInstrument::setHook(Hook newHook)
{
    std::lock_guard<std::mutex> guard(lock);
    hook = std::move(newHook);
}

void ScriptedInstrument::setSoftwareVersion(std::array<std::uint8_t, 3> version)
{
    std::lock_guard<std::mutex> guard(lock);
    softwareVersion = version;
}

std::vector<ScriptedInstrument::Received> ScriptedInstrument::received() const
{
    std::lock_guard<std::mutex> guard(lock);
    // Returns a copy made under the lock, so callers can read it while new messages keep arriving.
    return log;
}

std::vector<std::uint8_t> ScriptedInstrument::receivedFunctions() const
{
    std::vector<std::uint8_t> functions;
    for (const auto& message : received())
        functions.push_back(message.function);
    return functions;
}

ScriptedInstrument::Bytes ScriptedInstrument::programRecord(int number)
{
    return pattern(Format::programRecordSize, number, 0xFF);
}

ScriptedInstrument::Bytes ScriptedInstrument::liveSetRecord()
{
    // Entries are written over a patterned background. For example, live set 1, entry 2 holds
    // program 102 at bytes 40 and 41 (0x66, 0x00).
    auto record = pattern(Format::liveSetRecordSize, 1000, 0xFF);
    // Entry e of live set g holds program 100 * g + e, little-endian at 32 * g + 4 + 2 * e.
    for (int g = 0; g < 4; ++g)
        for (int e = 0; e < 8; ++e)
        {
            const auto value = 100 * g + e;
            record[(size_t) (32 * g + 4 + 2 * e)] = (std::uint8_t)(value & 0xFF);
            record[(size_t) (32 * g + 5 + 2 * e)] = (std::uint8_t)(value >> 8);
        }
    return record;
}

ScriptedInstrument::Bytes ScriptedInstrument::tuneScaleRecord(int number)
{
    return pattern(Format::tuneScaleRecordSize, 2000 + number, 0x7F);
}

ScriptedInstrument::Bytes ScriptedInstrument::tuneOctRecord(int number)
{
    return pattern(Format::tuneOctRecordSize, 3000 + number, 0x7F);
}

ScriptedInstrument::Bytes ScriptedInstrument::header(std::uint8_t function) const
{
    // The family code goes high byte first; the low byte is masked to seven bits.
    return {Format::startOfExclusive,
            Format::manufacturerId,
            (std::uint8_t)(Format::Header::channelPrefix | channel),
            0x00,
            (std::uint8_t)(Format::instrumentFamilyCode >> 8),
            (std::uint8_t)(Format::instrumentFamilyCode & 0x7F),
            function};
}

ScriptedInstrument::Bytes ScriptedInstrument::inquiryReply(std::uint8_t manufacturer) const
{
    // The lock is needed because softwareVersion can be changed while an answer is being built.
    std::lock_guard<std::mutex> guard(lock);
    return {0xF0,
            0x7E,
            (std::uint8_t) channel,
            0x06,
            0x02,
            manufacturer,
            (std::uint8_t)(Format::instrumentFamilyCode & 0x7F),
            (std::uint8_t)(Format::instrumentFamilyCode >> 8),
            0x00,
            0x00,
            softwareVersion[0],
            softwareVersion[1],
            softwareVersion[2],
            0x00,
            0xF7};
}

ScriptedInstrument::Bytes ScriptedInstrument::acknowledgement() const
{
    auto bytes = header(Format::Function::dataLoadCompleted);
    bytes.push_back(Format::endOfExclusive);
    return bytes;
}

ScriptedInstrument::Bytes ScriptedInstrument::negativeAcknowledgement() const
{
    auto bytes = header(Format::Function::dataLoadError);
    bytes.push_back(Format::endOfExclusive);
    return bytes;
}

ScriptedInstrument::Bytes ScriptedInstrument::userContentError() const
{
    auto bytes = header(Format::Function::firstUserContentError);
    bytes.push_back(Format::endOfExclusive);
    return bytes;
}

ScriptedInstrument::Bytes ScriptedInstrument::userSlotReply(int module, int slot, const Bytes& slotHeader) const
{
    auto bytes = header(Format::Function::userSlotData);
    bytes.push_back((std::uint8_t) module);
    bytes.push_back((std::uint8_t) slot);
    // An empty header produces no payload, which is an empty slot. Otherwise a zero byte comes
    // first, then the packed header, then zero padding up to 47 bytes before the end byte.
    if (!slotHeader.empty())
    {
        bytes.push_back(0x00);
        juce::MemoryBlock packed;
        midi::SevenBitPacking::appendPacked(packed, slotHeader.data(), slotHeader.size());
        const auto packedBytes = bytesOf(packed);
        bytes.insert(bytes.end(), packedBytes.begin(), packedBytes.end());
        while (bytes.size() < 47)
            bytes.push_back(0);
    }
    bytes.push_back(Format::endOfExclusive);
    return bytes;
}

ScriptedInstrument::Bytes ScriptedInstrument::programDump(int number, const Bytes& record) const
{
    return bytesOf(generator.makeProgramDump(number, blockOf(record)));
}

ScriptedInstrument::Bytes ScriptedInstrument::truncatedDump(std::uint8_t function) const
{
    auto bytes = header(function);
    // Four body bytes are too few for any dump, so the receiver judges the message broken.
    for (std::uint8_t byte : {0x01, 0x00, 0x11, 0x22})
        bytes.push_back(byte);
    bytes.push_back(Format::endOfExclusive);
    return bytes;
}

void ScriptedInstrument::send(const Bytes& bytes)
{
    endpoint.send(bytes);
}

void ScriptedInstrument::receive(const std::uint8_t* bytes, int count)
{
    Received message{0, Bytes(bytes, bytes + count)};
    // A universal message, with 0x7E at index 1, is tagged as an inquiry; every other message is
    // tagged with the byte at the function offset.
    message.function = message.at(1) == 0x7E ? inquiry : (std::uint8_t) message.at(Format::Header::functionOffset);

    // The hook is copied under the lock and called outside it. That way a hook can call
    // inquiryReply or setHook, which take the same non-recursive mutex, without deadlocking.
    Hook currentHook;
    {
        std::lock_guard<std::mutex> guard(lock);
        log.push_back(message);
        currentHook = hook;
    }

    std::optional<Bytes> answer;
    if (currentHook)
        answer = currentHook(message);
    // A hook's nullopt falls back to the default answer, while empty bytes mean nothing is sent.
    if (!answer)
        answer = defaultAnswer(message);
    if (!answer->empty())
        endpoint.send(*answer);
}

ScriptedInstrument::Bytes ScriptedInstrument::defaultAnswer(const Received& message) const
{
    const auto number = message.at(7);
    switch (message.function)
    {
    case inquiry:
        return inquiryReply();
    case Format::Function::programDumpRequest:
    {
        // The program number is split over two seven-bit bytes, e.g. 0x05 and 0x02 give 5 + 2 ×
        // 128 = 261.
        const auto program = number | (message.at(8) << 7);
        return programDump(program, programRecord(program));
    }
    case Format::Function::liveSetDumpRequest:
        return bytesOf(generator.makeLiveSetDump(blockOf(liveSetRecord())));
    case Format::Function::tuneScaleDumpRequest:
        return bytesOf(generator.makeTuneScaleDump(number, blockOf(tuneScaleRecord(number))));
    case Format::Function::tuneOctDumpRequest:
        return bytesOf(generator.makeTuneOctDump(number, blockOf(tuneOctRecord(number))));
    case Format::Function::userSlotDataRequest:
        // Index 7 holds the module and index 8 the slot; every slot is reported empty.
        return userSlotReply(number, message.at(8), {});
    default:
        // Any other message, such as a written dump or a clear request, is acknowledged.
        return acknowledgement();
    }
}
} // namespace solmira::test
