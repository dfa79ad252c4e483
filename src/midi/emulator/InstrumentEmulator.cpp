/*
 * Runs each exchange under one mutex: classifies the message, numbers it, lets the fault injector
 * replace, disguise or disturb the responder's answers, then writes the summary. The memory, the
 * fault settings and the exchange count change only under that lock, so a message handled on one
 * thread and faults armed or memory read on another never see each other half done.
 */
#include "midi/emulator/InstrumentEmulator.h"

#include "data/program/ProgramData.h"
#include "midi/emulator/ExchangeSummary.h"

namespace solmira::midi
{
InstrumentEmulator::InstrumentEmulator(int channel, int familyCode)
    : channel(channel & SysExFormat::Header::channelMask)
    , identity{SysExFormat::manufacturerId, familyCode}
    , classifier(this->channel, familyCode)
    , responder(this->channel, familyCode)
    , faultInjector(this->channel, familyCode)
{
}

EmulatorExchange InstrumentEmulator::handleMessage(const std::uint8_t* message, std::size_t length)
{
    const std::lock_guard<std::mutex> guard(lock);
    EmulatorExchange exchange;
    const auto request = classifier.classify(message, length);
    // A message not for this instrument returns number 0 and leaves exchangeCount alone, so fault
    // exchange numbers count only the messages the instrument answers or refuses.
    if (request.kind == InstrumentRequest::Kind::none)
        return exchange;

    exchange.number = ++exchangeCount;
    juce::StringArray actedFaults;
    std::vector<juce::MemoryBlock> answers;
    // When a fault replaces the answer the responder is never called, so memory is not handed to
    // it and a dump refused this way leaves the memory as it was.
    if (!faultInjector.replacesAnswer(exchange.number, answers, actedFaults))
    {
        // Only a device inquiry reports the disguised identity; for other requests the identity
        // faults are not consulted and not counted.
        const auto reported = request.kind == InstrumentRequest::Kind::deviceInquiry
                                  ? faultInjector.disguise(exchange.number, identity, actedFaults)
                                  : identity;
        answers = responder.answer(request, message, length, reported, memory);
    }
    for (auto& answer : answers)
        exchange.answers.push_back({std::move(answer), 0});
    // Answers start with delay 0; disturb runs on the full list so it can cut, prepend to or delay
    // the final answers.
    faultInjector.disturb(exchange, actedFaults);
    exchange.summary = ExchangeSummary::describe(request, exchange, actedFaults);
    // The log names the program the edit buffer now holds: what the instrument plays.
    if (request.kind == InstrumentRequest::Kind::instrumentMessage &&
        request.function == SysExFormat::Function::currentProgramDump)
    {
        // Read back from memory after the responder ran, and trimmed of trailing whitespace before
        // it goes into the log.
        data::ProgramData program;
        program.setRecord(memory.currentProgram.getData(), memory.currentProgram.getSize());
        exchange.summary << " [edit buffer: \"" << program.getName().trimEnd() << "\"]";
    }
    return exchange;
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
    faultInjector.getFaults().arm(fault, exchange, parameter);
}

void InstrumentEmulator::disarmFault(EmulatorFault fault)
{
    const std::lock_guard<std::mutex> guard(lock);
    faultInjector.getFaults().disarm(fault);
}

int InstrumentEmulator::getFaultCount(EmulatorFault fault) const
{
    const std::lock_guard<std::mutex> guard(lock);
    return faultInjector.getFaults().getCount(fault);
}

int InstrumentEmulator::getExchangeCount() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return exchangeCount;
}
} // namespace solmira::midi
