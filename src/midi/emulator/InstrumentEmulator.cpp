#include "midi/emulator/InstrumentEmulator.h"

#include "midi/sysex/SevenBitPacking.h"

namespace x40718_midi
{
namespace
{
namespace Format = SysExFormat;

/** The instrument's answers that the librarian never sends: the slot reply and the refusals. */
namespace Answer
{
/** The header reply carries a zero byte before the packed 32-byte header. */
constexpr std::uint8_t slotReplyFlag = 0x00;
/** A user unit block that is cut, or whose length field disagrees with its data. */
constexpr std::uint8_t unitBroken = Format::Function::firstUserContentError;
/** A user unit of another module than the slot it is written to. */
constexpr std::uint8_t unitOfAnotherModule = Format::Function::firstUserContentError + 1;
} // namespace Answer

/** The maker and family code reported by the foreignMaker and foreignFamily faults. */
constexpr std::uint8_t foreignMakerId = 0x41;
constexpr int foreignFamilyOffset = 1;

/** The message of another device of the same maker sent by the unrelatedMessage fault: an
    acknowledgement of the next family. */
constexpr int unrelatedFamilyOffset = 1;
constexpr int memberCode = 0;

std::uint8_t low7(int value)
{
    return static_cast<std::uint8_t>(value & Format::dataMask);
}

juce::MemoryBlock blockOf(std::initializer_list<std::uint8_t> bytes)
{
    return juce::MemoryBlock(bytes.begin(), bytes.size());
}

juce::MemoryBlock blockOf(const std::vector<std::uint8_t>& bytes)
{
    return juce::MemoryBlock(bytes.data(), bytes.size());
}

/** A universal or search reply of size bytes that starts with start and ends with F7, zeros between. */
std::vector<std::uint8_t> makeReply(std::initializer_list<std::uint8_t> start, std::size_t size)
{
    std::vector<std::uint8_t> reply(start);
    reply.resize(size);
    reply.back() = Format::endOfExclusive;
    return reply;
}

/** A family or member code, low byte first as the inquiry and search replies carry it. */
void putCode(std::vector<std::uint8_t>& reply, std::size_t offset, int code)
{
    reply[offset] = Format::codeLowByte(code);
    reply[offset + 1] = Format::codeHighByte(code);
}

juce::MemoryBlock makeInstrumentMessage(int channel, int familyCode, std::uint8_t function,
                                        std::initializer_list<std::uint8_t> arguments)
{
    auto message =
        blockOf({Format::startOfExclusive, Format::manufacturerId,
                 static_cast<std::uint8_t>(Format::Header::channelPrefix | (channel & Format::Header::channelMask)), 0,
                 Format::codeHighByte(familyCode), Format::codeLowByte(familyCode), function});
    message.append(arguments.begin(), arguments.size());
    const std::uint8_t end = Format::endOfExclusive;
    message.append(&end, 1);
    return message;
}

/** The messages the instrument answers; it ignores every other function code. */
bool isAnswered(std::uint8_t function)
{
    constexpr std::uint8_t answered[] = {Format::Function::currentProgramDumpRequest,
                                         Format::Function::programDumpRequest,
                                         Format::Function::livesetDumpRequest,
                                         Format::Function::tuneScaleDumpRequest,
                                         Format::Function::tuneOctDumpRequest,
                                         Format::Function::userSlotDataRequest,
                                         Format::Function::userSlotClearRequest,
                                         Format::Function::userSlotMoveRequest,
                                         Format::Function::currentProgramDump,
                                         Format::Function::programDump,
                                         Format::Function::livesetDump,
                                         Format::Function::tuneScaleDump,
                                         Format::Function::tuneOctDump,
                                         Format::Function::userUnitDump};
    return std::find(std::begin(answered), std::end(answered), function) != std::end(answered);
}

const char* nameOfFunction(std::uint8_t function)
{
    switch (function)
    {
    case Format::Function::currentProgramDumpRequest:
        return "current program request";
    case Format::Function::programDumpRequest:
        return "program request";
    case Format::Function::livesetDumpRequest:
        return "live set request";
    case Format::Function::tuneScaleDumpRequest:
        return "user scale request";
    case Format::Function::tuneOctDumpRequest:
        return "user octave request";
    case Format::Function::userSlotDataRequest:
        return "user slot request";
    case Format::Function::userSlotClearRequest:
        return "user slot clear";
    case Format::Function::userSlotMoveRequest:
        return "user slot move";
    case Format::Function::currentProgramDump:
        return "current program dump";
    case Format::Function::programDump:
        return "program dump";
    case Format::Function::livesetDump:
        return "live set dump";
    case Format::Function::tuneScaleDump:
        return "user scale dump";
    case Format::Function::tuneOctDump:
        return "user octave dump";
    case Format::Function::userUnitDump:
        return "user unit dump";
    case Format::Function::userSlotData:
        return "user slot data";
    case Format::Function::dataLoadCompleted:
        return "acknowledgement";
    case Format::Function::dataLoadError:
        return "negative acknowledgement";
    case Format::Function::dataFormatError:
        return "data format error";
    default:
        return function >= Format::Function::firstUserContentError && function <= Format::Function::lastUserContentError
                   ? "user content error"
                   : "message";
    }
}

juce::String describe(const juce::MemoryBlock& message)
{
    const auto* bytes = static_cast<const std::uint8_t*>(message.getData());
    juce::String name = "message";
    if (message.getSize() > Format::Header::functionOffset && bytes[1] == Format::manufacturerId &&
        (bytes[Format::Header::channelOffset] & Format::Header::channelPrefixMask) == Format::Header::channelPrefix)
        name = nameOfFunction(bytes[Format::Header::functionOffset]);
    else if (message.getSize() > 1 && bytes[1] == Format::DeviceInquiry::universalNonRealTime)
        name = "device inquiry reply";
    else if (message.getSize() > 1 && bytes[1] == Format::manufacturerId)
        name = "search reply";
    return name + " (" + juce::String(message.getSize()) + " bytes)";
}
} // namespace

struct InstrumentEmulator::Reply
{
    std::vector<juce::MemoryBlock> messages;
};

InstrumentEmulator::InstrumentEmulator(int channel, int familyCode)
    : channel(channel & Format::Header::channelMask)
    , familyCode(familyCode)
    , generator(this->channel, familyCode)
    , analyzer(familyCode)
{
}

EmulatorExchange InstrumentEmulator::handleMessage(const std::uint8_t* message, std::size_t length)
{
    const std::lock_guard<std::mutex> guard(lock);
    EmulatorExchange exchange;
    if (length < Format::DeviceInquiry::requestSize || message[0] != Format::startOfExclusive)
        return exchange;

    const auto isInquiry = length == Format::DeviceInquiry::requestSize &&
                           message[1] == Format::DeviceInquiry::universalNonRealTime &&
                           (message[Format::DeviceInquiry::deviceOffset] == Format::DeviceInquiry::allChannels ||
                            message[Format::DeviceInquiry::deviceOffset] == channel) &&
                           message[Format::DeviceInquiry::subIdOffset] == Format::DeviceInquiry::generalInformation &&
                           message[Format::DeviceInquiry::subId2Offset] == Format::DeviceInquiry::request;
    const auto isSearch = length == Format::DeviceSearch::requestSize && message[1] == Format::manufacturerId &&
                          message[2] == Format::DeviceSearch::searchChannel &&
                          message[3] == Format::DeviceSearch::request;
    const auto isInstrumentMessage =
        isForThisInstrument(message, length) && isAnswered(message[Format::Header::functionOffset]);
    if (!isInquiry && !isSearch && !isInstrumentMessage)
        return exchange;

    const auto number = exchangeCount + 1;
    const juce::String request = isInquiry  ? "device inquiry"
                                 : isSearch ? "device search"
                                            : nameOfFunction(message[Format::Header::functionOffset]);
    Reply reply;
    juce::StringArray acted;
    if (faults.isArmedFor(EmulatorFault::silence, number))
    {
        faults.countOccurrence(EmulatorFault::silence);
        reply = {{}};
        acted.add("silent");
    }
    else if (faults.isArmedFor(EmulatorFault::negativeAcknowledgement, number))
    {
        faults.countOccurrence(EmulatorFault::negativeAcknowledgement);
        reply = {{makeShortMessage(Format::Function::dataLoadError)}};
        acted.add("refused");
    }
    else if (isInquiry)
        reply = {{makeDeviceInquiryReply(number, acted)}};
    else if (isSearch)
        reply = {{makeSearchReply(message[Format::DeviceSearch::requestEchoOffset])}};
    else
        reply = answerInstrumentMessage(message, length);

    exchangeCount = number;
    exchange.number = number;
    for (auto& answer : reply.messages)
        exchange.answers.push_back({std::move(answer), 0});
    applyFaults(exchange, acted);

    juce::StringArray answers;
    for (const auto& answer : exchange.answers)
        answers.add(describe(answer.message));
    exchange.summary = juce::String(number) + ": " + request + " -> " +
                       (answers.isEmpty() ? juce::String("nothing") : answers.joinIntoString(", ")) +
                       (acted.isEmpty() ? juce::String() : " [fault: " + acted.joinIntoString(", ") + "]");
    return exchange;
}

bool InstrumentEmulator::isForThisInstrument(const std::uint8_t* message, std::size_t length) const noexcept
{
    return length >= Format::messageSize(0) && message[Format::Header::manufacturerOffset] == Format::manufacturerId &&
           message[Format::Header::channelOffset] == (Format::Header::channelPrefix | channel) &&
           message[Format::Header::familyHighOffset] == Format::codeHighByte(familyCode) &&
           message[Format::Header::familyLowOffset] == Format::codeLowByte(familyCode) &&
           message[length - 1] == Format::endOfExclusive;
}

InstrumentEmulator::Reply InstrumentEmulator::answerInstrumentMessage(const std::uint8_t* message, std::size_t length)
{
    const auto function = message[Format::Header::functionOffset];
    const auto withAnswer = [](juce::MemoryBlock answer) { return Reply{{std::move(answer)}}; };
    switch (function)
    {
    case Format::Function::currentProgramDumpRequest:
        return withAnswer(generator.makeCurrentProgramDump(memory.currentProgram));
    case Format::Function::programDumpRequest:
    {
        if (length < Format::messageSize(2))
            return withAnswer(makeShortMessage(Format::Function::dataFormatError));
        const auto number = Format::numberOf(message[Format::argumentOffset], message[Format::argumentOffset + 1]);
        if (number >= InstrumentMemory::programCount)
            return withAnswer(makeShortMessage(Format::Function::dataLoadError));
        return withAnswer(generator.makeProgramDump(number, memory.program(number)));
    }
    case Format::Function::livesetDumpRequest:
        return withAnswer(generator.makeLivesetDump(memory.livesetBlock));
    case Format::Function::tuneScaleDumpRequest:
    case Format::Function::tuneOctDumpRequest:
        return answerTuningRequest(function, message, length);
    case Format::Function::userSlotDataRequest:
    case Format::Function::userSlotClearRequest:
    case Format::Function::userSlotMoveRequest:
        return answerUserSlotRequest(function, message, length);
    case Format::Function::currentProgramDump:
    case Format::Function::programDump:
    case Format::Function::livesetDump:
    case Format::Function::tuneScaleDump:
    case Format::Function::tuneOctDump:
        return answerDump(message, length);
    case Format::Function::userUnitDump:
        return answerUserUnitDump(message, length);
    default:
        return {};
    }
}

InstrumentEmulator::Reply InstrumentEmulator::answerDump(const std::uint8_t* message, std::size_t length)
{
    const auto information = analyzer.analyze(message, length);
    const auto ack = Reply{{makeShortMessage(Format::Function::dataLoadCompleted)}};
    const auto nak = Reply{{makeShortMessage(Format::Function::dataLoadError)}};
    const auto isTuningNumberValid =
        information.number < InstrumentMemory::tuningCount || information.number == Format::currentTuningNumber;
    switch (information.kind)
    {
    case MessageKind::CurrentProgramDump:
        memory.currentProgram = information.payload;
        return ack;
    case MessageKind::ProgramDump:
        if (information.number >= InstrumentMemory::programCount)
            return nak;
        memory.program(information.number) = information.payload;
        return ack;
    case MessageKind::LivesetDump:
        memory.livesetBlock = information.payload;
        return ack;
    case MessageKind::TuneScaleDump:
        if (!isTuningNumberValid)
            return nak;
        (information.number == Format::currentTuningNumber ? memory.currentTuneScale
                                                           : memory.tuneScale(information.number)) =
            information.payload;
        return ack;
    case MessageKind::TuneOctDump:
        if (!isTuningNumberValid)
            return nak;
        (information.number == Format::currentTuningNumber ? memory.currentTuneOct
                                                           : memory.tuneOct(information.number)) = information.payload;
        return ack;
    default:
        return {{makeShortMessage(Format::Function::dataFormatError)}};
    }
}

InstrumentEmulator::Reply InstrumentEmulator::answerTuningRequest(std::uint8_t function, const std::uint8_t* message,
                                                                  std::size_t length)
{
    if (length < Format::messageSize(1))
        return {{makeShortMessage(Format::Function::dataFormatError)}};
    const int number = message[Format::argumentOffset];
    const auto isScale = function == Format::Function::tuneScaleDumpRequest;
    if (number == Format::currentTuningNumber)
        return {{isScale ? generator.makeCurrentTuneScaleDump(memory.currentTuneScale)
                         : generator.makeCurrentTuneOctDump(memory.currentTuneOct)}};
    if (number >= InstrumentMemory::tuningCount)
        return {{makeShortMessage(Format::Function::dataLoadError)}};
    return {{isScale ? generator.makeTuneScaleDump(number, memory.tuneScale(number))
                     : generator.makeTuneOctDump(number, memory.tuneOct(number))}};
}

InstrumentEmulator::Reply InstrumentEmulator::answerUserSlotRequest(std::uint8_t function, const std::uint8_t* message,
                                                                    std::size_t length)
{
    const auto isMove = function == Format::Function::userSlotMoveRequest;
    if (length < Format::messageSize(isMove ? 3 : 2))
        return {{makeShortMessage(Format::Function::dataFormatError)}};

    const int module = message[Format::argumentOffset];
    const int slot = message[Format::argumentOffset + 1];
    const int target = isMove ? message[Format::argumentOffset + 2] : slot;
    const auto slotCount = InstrumentMemory::getSlotCount(module);
    if (slot >= slotCount || target >= slotCount)
        return {{makeShortMessage(Format::Function::dataLoadError)}};

    if (function == Format::Function::userSlotDataRequest)
        return {{makeUserSlotReply(module, slot)}};
    if (isMove)
        std::swap(memory.userSlot(module, slot), memory.userSlot(module, target));
    else
        memory.userSlot(module, slot).reset();
    return {{makeShortMessage(Format::Function::dataLoadCompleted)}};
}

InstrumentEmulator::Reply InstrumentEmulator::answerUserUnitDump(const std::uint8_t* message, std::size_t length)
{
    const auto answer = [this](std::uint8_t function) { return Reply{{makeShortMessage(function)}}; };
    if (length < Format::userUnitBlockOffset + 1)
        return answer(Format::Function::dataFormatError);

    const int module = message[Format::argumentOffset];
    const int slot = message[Format::argumentOffset + 1];
    if (slot >= InstrumentMemory::getSlotCount(module))
        return answer(Format::Function::dataLoadError);

    const auto packedSize = length - Format::userUnitBlockOffset - 1;
    const auto block = SevenBitPacking::unpack(message + Format::userUnitBlockOffset, packedSize,
                                               SevenBitPacking::getUnpackedSize(packedSize));
    if (block.getSize() < Format::userUnitBlockPrefixSize)
        return answer(Answer::unitBroken);

    const auto* bytes = static_cast<const std::uint8_t*>(block.getData());
    const auto declaredSize = juce::ByteOrder::littleEndianInt(bytes + Format::userUnitLengthOffset);
    const auto unitSize = block.getSize() - Format::userUnitBlockPrefixSize;
    if (declaredSize != unitSize || unitSize < Format::userSlotHeaderSize)
        return answer(Answer::unitBroken);

    const auto* unit = bytes + Format::userUnitBlockPrefixSize;
    if ((unit[0] & Format::dataMask) != module)
        return answer(Answer::unitOfAnotherModule);

    memory.userSlot(module, slot) = juce::MemoryBlock(unit, unitSize);
    return answer(Format::Function::dataLoadCompleted);
}

juce::MemoryBlock InstrumentEmulator::makeDeviceInquiryReply(int exchange, juce::StringArray& acted)
{
    auto maker = Format::manufacturerId;
    auto family = familyCode;
    auto version = defaultSoftwareVersion;
    if (faults.isArmedFor(EmulatorFault::foreignMaker, exchange))
    {
        faults.countOccurrence(EmulatorFault::foreignMaker);
        maker = foreignMakerId;
        acted.add("another maker");
    }
    if (faults.isArmedFor(EmulatorFault::foreignFamily, exchange))
    {
        faults.countOccurrence(EmulatorFault::foreignFamily);
        family += foreignFamilyOffset;
        acted.add("another family");
    }
    if (faults.isArmedFor(EmulatorFault::oldSoftwareVersion, exchange))
    {
        faults.countOccurrence(EmulatorFault::oldSoftwareVersion);
        version = oldSoftwareVersion;
        acted.add("software version 1.0.12");
    }
    using namespace Format::DeviceInquiry;
    auto reply = makeReply({Format::startOfExclusive, universalNonRealTime, static_cast<std::uint8_t>(channel),
                            generalInformation, Format::DeviceInquiry::reply},
                           replySize);
    reply[replyManufacturerOffset] = maker;
    putCode(reply, replyFamilyOffset, family);
    putCode(reply, replyMemberOffset, memberCode);
    std::copy(version.begin(), version.end(), reply.begin() + replyVersionOffset);
    return blockOf(reply);
}

juce::MemoryBlock InstrumentEmulator::makeSearchReply(std::uint8_t echo) const
{
    using namespace Format::DeviceSearch;
    auto reply = makeReply(
        {Format::startOfExclusive, Format::manufacturerId, searchChannel, Format::DeviceSearch::reply}, replySize);
    reply[replyChannelOffset] = static_cast<std::uint8_t>(channel);
    reply[replyEchoOffset] = low7(echo);
    putCode(reply, replyFamilyOffset, familyCode);
    putCode(reply, replyMemberOffset, memberCode);
    std::copy(defaultSoftwareVersion.begin(), defaultSoftwareVersion.end(), reply.begin() + replyVersionOffset);
    return blockOf(reply);
}

juce::MemoryBlock InstrumentEmulator::makeShortMessage(std::uint8_t function) const
{
    return makeInstrumentMessage(channel, familyCode, function, {});
}

juce::MemoryBlock InstrumentEmulator::makeUserSlotReply(int module, int slot) const
{
    const auto& unit = memory.userSlot(module, slot);
    if (unit.isEmpty())
        return makeInstrumentMessage(channel, familyCode, Format::Function::userSlotData, {low7(module), low7(slot)});

    const auto header = memory.getUserSlotHeader(module, slot);
    auto reply = makeInstrumentMessage(channel, familyCode, Format::Function::userSlotData,
                                       {low7(module), low7(slot), Answer::slotReplyFlag});
    reply.setSize(reply.getSize() - 1);
    SevenBitPacking::appendPacked(reply, static_cast<const std::uint8_t*>(header.getData()), header.getSize());
    const std::uint8_t end = Format::endOfExclusive;
    reply.append(&end, 1);
    return reply;
}

juce::MemoryBlock InstrumentEmulator::makeUnrelatedMessage() const
{
    return makeInstrumentMessage(channel, familyCode + unrelatedFamilyOffset, Format::Function::dataLoadCompleted, {});
}

void InstrumentEmulator::applyFaults(EmulatorExchange& exchange, juce::StringArray& acted)
{
    const auto number = exchange.number;
    if (faults.isArmedFor(EmulatorFault::brokenDump, number) && !exchange.answers.empty())
    {
        faults.countOccurrence(EmulatorFault::brokenDump);
        auto& message = exchange.answers.back().message;
        message.setSize(message.getSize() / 2);
        message[message.getSize() - 1] = static_cast<char>(Format::endOfExclusive);
        acted.add("broken");
    }
    if (faults.isArmedFor(EmulatorFault::unrelatedMessage, number))
    {
        faults.countOccurrence(EmulatorFault::unrelatedMessage);
        exchange.answers.insert(exchange.answers.begin(), {makeUnrelatedMessage(), 0});
        acted.add("unrelated message first");
    }
    if (faults.isArmedFor(EmulatorFault::lateAnswer, number) && !exchange.answers.empty())
    {
        faults.countOccurrence(EmulatorFault::lateAnswer);
        const auto delay = faults.getParameter(EmulatorFault::lateAnswer);
        for (auto& answer : exchange.answers)
            answer.delayMs = delay;
        acted.add("late by " + juce::String(delay) + " ms");
    }
}

InstrumentMemory InstrumentEmulator::getMemory() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return memory;
}

void InstrumentEmulator::setMemory(const InstrumentMemory& newMemory)
{
    const std::lock_guard<std::mutex> guard(lock);
    memory = newMemory;
}

void InstrumentEmulator::changeMemory(const std::function<void(InstrumentMemory&)>& change)
{
    const std::lock_guard<std::mutex> guard(lock);
    change(memory);
}

void InstrumentEmulator::armFault(EmulatorFault fault, int exchange, int parameter)
{
    const std::lock_guard<std::mutex> guard(lock);
    faults.arm(fault, exchange, parameter);
}

void InstrumentEmulator::disarmFault(EmulatorFault fault)
{
    const std::lock_guard<std::mutex> guard(lock);
    faults.disarm(fault);
}

int InstrumentEmulator::getFaultCount(EmulatorFault fault) const
{
    const std::lock_guard<std::mutex> guard(lock);
    return faults.getCount(fault);
}

int InstrumentEmulator::getExchangeCount() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return exchangeCount;
}
} // namespace x40718_midi
