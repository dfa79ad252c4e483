#pragma once

#include "midi/port/LoopbackMidiEndpoint.h"
#include "midi/sysex/SysExGenerator.h"

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace solmira::test
{
/** The instrument's side of the protocol played by a script on the loopback device "solmira":
    answers the device inquiry, every request with a dump of fixed content and every dump, clear
    and move with an acknowledgement. A hook may replace any answer. Answers are sent on the
    sender's thread, before the sender's send returns.
*/
class ScriptedInstrument
{
public:
    using Bytes = std::vector<std::uint8_t>;

    /** The function code logged for a universal device inquiry. */
    static constexpr std::uint8_t inquiry = 0x06;
    static constexpr int channel = 3;

    /** One message received: its function code and all its bytes. */
    struct Received
    {
        std::uint8_t function;
        Bytes bytes;
        /** Byte i of the message, 0 beyond its end. */
        int at(std::size_t i) const { return i < bytes.size() ? bytes[i] : 0; }
    };

    /** Called for each message before the default answer; returns the answer to send instead
        (an empty one sends nothing) or nothing to keep the default. */
    using Hook = std::function<std::optional<Bytes>(const Received&)>;

    ScriptedInstrument();
    ~ScriptedInstrument();

    void setHook(Hook newHook);
    void setSoftwareVersion(std::array<std::uint8_t, 3> version);

    /** Every message received so far, oldest first. */
    std::vector<Received> received() const;
    std::vector<std::uint8_t> receivedFunctions() const;

    /** The records the default answers carry. */
    static Bytes programRecord(int number);
    static Bytes liveSetRecord();
    static Bytes tuneScaleRecord(int number);
    static Bytes tuneOctRecord(int number);

    /** Messages the instrument can send. */
    Bytes inquiryReply(std::uint8_t manufacturer = 0x42) const;
    Bytes acknowledgement() const;
    Bytes negativeAcknowledgement() const;
    Bytes userContentError() const;
    Bytes userSlotReply(int module, int slot, const Bytes& header) const;
    Bytes programDump(int number, const Bytes& record) const;
    /** A message of function that ends too early for its record. */
    Bytes truncatedDump(std::uint8_t function) const;

    /** Sends bytes to the librarian as the instrument. */
    void send(const Bytes& bytes);

private:
    void receive(const std::uint8_t* bytes, int count);
    Bytes defaultAnswer(const Received& message) const;
    Bytes header(std::uint8_t function) const;

    midi::SysExGenerator generator;
    mutable std::mutex lock;
    Hook hook;
    std::array<std::uint8_t, 3> softwareVersion{1, 0, 13};
    std::vector<Received> log;
    midi::LoopbackMidiEndpoint endpoint{"solmira"};
};
} // namespace solmira::test
