/*
 * Turns a classified request into the messages the instrument sends back, reading from and writing
 * into the InstrumentMemory the caller passes. answer routes identity requests to
 * InstrumentMessageBuilder and protocol messages to answerInstrumentMessage. That method splits
 * them into dump requests, served from memory through SysExGenerator, and user slot operations. It
 * also handles protocol dumps, parsed by MidiMessageAnalyzer and stored, and user unit dumps,
 * unpacked and checked here. Every helper returns one message, and a problem becomes a short
 * message with a format, load or user content error code. The responder itself never changes; only
 * memory does.
 */
#include "midi/emulator/InstrumentResponder.h"

#include "midi/sysex/SevenBitPacking.h"

#include <utility>

namespace solmira::midi
{
namespace
{
namespace Format = SysExFormat;

/** A user unit block that is cut, or whose length field disagrees with its data. */
constexpr std::uint8_t unitBroken = Format::Function::firstUserContentError;
/** A user unit of another module than the slot it is written to. */
constexpr std::uint8_t unitOfAnotherModule = Format::Function::firstUserContentError + 1;
} // namespace

InstrumentResponder::InstrumentResponder(int channel, int familyCode)
    : generator(channel, familyCode)
    , analyzer(familyCode)
    , messages(channel, familyCode)
{
}

// message and length must be the bytes that produced request, because the offsets read later rely
// on the checks classify already made.
InstrumentResponder::Answers InstrumentResponder::answer(const InstrumentRequest& request, const std::uint8_t* message,
                                                         std::size_t length, const InstrumentIdentity& identity,
                                                         InstrumentMemory& memory) const
{
    switch (request.kind)
    {
    case InstrumentRequest::Kind::deviceInquiry:
        return {messages.makeDeviceInquiryReply(identity)};
    case InstrumentRequest::Kind::deviceSearch:
        // The echo byte is read at a fixed offset with no length test, which holds because
        // classify only reports deviceSearch for a message of the exact request size.
        return {messages.makeSearchReply(identity, message[Format::DeviceSearch::requestEchoOffset])};
    case InstrumentRequest::Kind::instrumentMessage:
        return answerInstrumentMessage(request.function, message, length, memory);
    // Kind::none breaks out to an empty list, so nothing at all is sent.
    case InstrumentRequest::Kind::none:
        break;
    }
    return {};
}

InstrumentResponder::Answers InstrumentResponder::answerInstrumentMessage(std::uint8_t function,
                                                                          const std::uint8_t* message,
                                                                          std::size_t length,
                                                                          InstrumentMemory& memory) const
{
    // Each case yields a single message; default covers function codes the classifier does not
    // pass through.
    switch (function)
    {
    case Format::Function::currentProgramDumpRequest:
        return {generator.makeCurrentProgramDump(memory.currentProgram)};
    case Format::Function::programDumpRequest:
        return {answerProgramRequest(message, length, memory)};
    case Format::Function::liveSetDumpRequest:
        return {generator.makeLiveSetDump(memory.liveSetBlock)};
    case Format::Function::tuneScaleDumpRequest:
    // Both tuning requests share one handler, which chooses scale or octave from function.
    case Format::Function::tuneOctDumpRequest:
        return {answerTuningRequest(function, message, length, memory)};
    case Format::Function::userSlotDataRequest:
    case Format::Function::userSlotClearRequest:
    case Format::Function::userSlotMoveRequest:
        return {answerUserSlotRequest(function, message, length, memory)};
    case Format::Function::currentProgramDump:
    case Format::Function::programDump:
    case Format::Function::liveSetDump:
    case Format::Function::tuneScaleDump:
    case Format::Function::tuneOctDump:
        return {answerDump(message, length, memory)};
    case Format::Function::userUnitDump:
        return {answerUserUnitDump(message, length, memory)};
    default:
        return {};
    }
}

juce::MemoryBlock InstrumentResponder::answerProgramRequest(const std::uint8_t* message, std::size_t length,
                                                            const InstrumentMemory& memory) const
{
    // messageSize(n) is the length of a message with n argument bytes, so a program request needs
    // two.
    if (length < Format::messageSize(2))
        return messages.makeShortMessage(Format::Function::dataFormatError);
    // The program number is spread over two argument bytes, which numberOf combines.
    const auto number = Format::numberOf(message[Format::argumentOffset], message[Format::argumentOffset + 1]);
    // Numbers from programCount up are refused with a load error instead of being read from
    // memory.
    if (number >= InstrumentMemory::programCount)
        return messages.makeShortMessage(Format::Function::dataLoadError);
    return generator.makeProgramDump(number, memory.program(number));
}

juce::MemoryBlock InstrumentResponder::answerTuningRequest(std::uint8_t function, const std::uint8_t* message,
                                                           std::size_t length, const InstrumentMemory& memory) const
{
    if (length < Format::messageSize(1))
        return messages.makeShortMessage(Format::Function::dataFormatError);
    const int number = message[Format::argumentOffset];
    const auto isScale = function == Format::Function::tuneScaleDumpRequest;
    // The current-tuning number is tested before the range check, so it always reaches the edit
    // buffer, whatever its value relative to tuningCount.
    if (number == Format::currentTuningNumber)
        return isScale ? generator.makeCurrentTuneScaleDump(memory.currentTuneScale)
                       : generator.makeCurrentTuneOctDump(memory.currentTuneOct);
    if (number >= InstrumentMemory::tuningCount)
        return messages.makeShortMessage(Format::Function::dataLoadError);
    return isScale ? generator.makeTuneScaleDump(number, memory.tuneScale(number))
                   : generator.makeTuneOctDump(number, memory.tuneOct(number));
}

juce::MemoryBlock InstrumentResponder::answerUserSlotRequest(std::uint8_t function, const std::uint8_t* message,
                                                             std::size_t length, InstrumentMemory& memory) const
{
    const auto isMove = function == Format::Function::userSlotMoveRequest;
    // A move carries a third argument, the target slot, and so needs one byte more than data or
    // clear.
    if (length < Format::messageSize(isMove ? 3 : 2))
        return messages.makeShortMessage(Format::Function::dataFormatError);

    const int module = message[Format::argumentOffset];
    const int slot = message[Format::argumentOffset + 1];
    // For data and clear, target equals slot, so one range test below covers all three functions.
    // The bytes are unsigned, so only the upper bound needs testing.
    const int target = isMove ? message[Format::argumentOffset + 2] : slot;
    const auto slotCount = InstrumentMemory::getSlotCount(module);
    if (slot >= slotCount || target >= slotCount)
        return messages.makeShortMessage(Format::Function::dataLoadError);

    // A data request leaves memory unchanged, and an empty slot gets the short reply with no
    // header.
    if (function == Format::Function::userSlotDataRequest)
        return memory.userSlot(module, slot).isEmpty()
                   ? messages.makeEmptyUserSlotReply(module, slot)
                   : messages.makeUserSlotReply(module, slot, memory.getUserSlotHeader(module, slot));
    // A move swaps the two slots, so moving onto an occupied slot exchanges their contents, and a
    // move onto the same slot changes nothing.
    if (isMove)
        std::swap(memory.userSlot(module, slot), memory.userSlot(module, target));
    else
        memory.userSlot(module, slot).reset();
    // Clear and move both end with a load-completed acknowledgement.
    return messages.makeShortMessage(Format::Function::dataLoadCompleted);
}

juce::MemoryBlock InstrumentResponder::answerDump(const std::uint8_t* message, std::size_t length,
                                                  InstrumentMemory& memory) const
{
    // The analyzer parses the whole dump, and its kind, not the function code that routed the
    // message here, chooses the branch below.
    const auto information = analyzer.analyze(message, length);
    // Computed once for both tuning branches: a number below tuningCount selects a stored tuning,
    // and currentTuningNumber selects the edit buffer.
    const auto isTuningNumberValid =
        information.number < InstrumentMemory::tuningCount || information.number == Format::currentTuningNumber;
    auto acknowledge = [this] { return messages.makeShortMessage(Format::Function::dataLoadCompleted); };
    auto refuse = [this] { return messages.makeShortMessage(Format::Function::dataLoadError); };
    switch (information.kind)
    {
    // The edit buffer takes any payload; it has no number to check.
    case MessageKind::CurrentProgramDump:
        memory.currentProgram = information.payload;
        return acknowledge();
    case MessageKind::ProgramDump:
        if (information.number >= InstrumentMemory::programCount)
            return refuse();
        memory.program(information.number) = information.payload;
        return acknowledge();
    case MessageKind::LiveSetDump:
        memory.liveSetBlock = information.payload;
        return acknowledge();
    case MessageKind::TuneScaleDump:
        if (!isTuningNumberValid)
            return refuse();
        (information.number == Format::currentTuningNumber ? memory.currentTuneScale
                                                           : memory.tuneScale(information.number)) =
            information.payload;
        return acknowledge();
    case MessageKind::TuneOctDump:
        if (!isTuningNumberValid)
            return refuse();
        (information.number == Format::currentTuningNumber ? memory.currentTuneOct
                                                           : memory.tuneOct(information.number)) = information.payload;
        return acknowledge();
    // Any other kind, such as a dump the analyzer could not parse, gets a data format error, and
    // memory stays untouched.
    default:
        return messages.makeShortMessage(Format::Function::dataFormatError);
    }
}

juce::MemoryBlock InstrumentResponder::answerUserUnitDump(const std::uint8_t* message, std::size_t length,
                                                          InstrumentMemory& memory) const
{
    // The message must reach at least one byte past the block offset, the closing F7, or it is a
    // format error.
    if (length < Format::userUnitBlockOffset + 1)
        return messages.makeShortMessage(Format::Function::dataFormatError);

    const int module = message[Format::argumentOffset];
    const int slot = message[Format::argumentOffset + 1];
    // A slot out of range for the module is refused before any unpacking.
    if (slot >= InstrumentMemory::getSlotCount(module))
        return messages.makeShortMessage(Format::Function::dataLoadError);

    // The packed block runs from the block offset up to, but not including, the closing F7.
    const auto packedSize = length - Format::userUnitBlockOffset - 1;
    const auto block = SevenBitPacking::unpack(message + Format::userUnitBlockOffset, packedSize,
                                               SevenBitPacking::getUnpackedSize(packedSize));
    // The prefix holds the length field, so a block shorter than the prefix cannot be checked and
    // is reported as broken.
    if (block.getSize() < Format::userUnitBlockPrefixSize)
        return messages.makeShortMessage(unitBroken);

    const auto* bytes = static_cast<const std::uint8_t*>(block.getData());
    // The declared length is little-endian and counts only the unit after the prefix. A block of
    // prefix plus 100 bytes must declare 100.
    const auto declaredSize = juce::ByteOrder::littleEndianInt(bytes + Format::userUnitLengthOffset);
    const auto unitSize = block.getSize() - Format::userUnitBlockPrefixSize;
    // A unit too short to hold a slot header is also broken, so every stored unit is at least a
    // slot header long.
    if (declaredSize != unitSize || unitSize < Format::userSlotHeaderSize)
        return messages.makeShortMessage(unitBroken);

    const auto* unit = bytes + Format::userUnitBlockPrefixSize;
    // The unit's first byte, masked to a data byte, names its module, and it must match the module
    // of the target slot.
    if ((unit[0] & Format::dataMask) != module)
        return messages.makeShortMessage(unitOfAnotherModule);

    // The slot receives a copy of the unit without its prefix, replacing whatever it held.
    memory.userSlot(module, slot) = juce::MemoryBlock(unit, unitSize);
    return messages.makeShortMessage(Format::Function::dataLoadCompleted);
}
} // namespace solmira::midi
