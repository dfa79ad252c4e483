// The port's byte parser, fed through a loopback device in chunks: each chunk is one length
// byte (1 to 16) followed by that many bytes of the input. A marker message ends every input;
// an input after which the marker does not arrive within seconds is reported as a hang.
#include "FuzzInput.h"
#include "midi/MidiPort.h"
#include "midi/MidiPortListener.h"
#include "midi/RawMidiMessage.h"
#include "midi/port/LoopbackMidiBackEnd.h"
#include "midi/port/LoopbackMidiEndpoint.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace
{
const std::vector<std::uint8_t> marker{0xB0, 0x7F, 0x7F};

class MarkerListener : public solmira::midi::MidiPortListener
{
public:
    void shortMessageReceived(solmira::midi::MidiPort&, const solmira::midi::RawMidiMessage& message) override
    {
        if (message.getBytes() != marker)
            return;
        std::lock_guard<std::mutex> guard{lock};
        ++markers;
        arrived.notify_all();
    }

    int count()
    {
        std::lock_guard<std::mutex> guard{lock};
        return markers;
    }

    bool waitBeyond(int seen)
    {
        std::unique_lock<std::mutex> guard{lock};
        return arrived.wait_for(guard, std::chrono::seconds{5}, [&] { return markers > seen; });
    }

private:
    std::mutex lock;
    std::condition_variable arrived;
    int markers = 0;
};

struct LoopbackPort
{
    LoopbackPort()
        : port(
              std::make_shared<solmira::midi::MidiBackEndList>(std::vector<std::shared_ptr<solmira::midi::MidiBackEnd>>{
                  std::make_shared<solmira::midi::LoopbackMidiBackEnd>()}))
    {
        port.start("MidiDevice");
        port.addListener(&listener);
        if (!port.openInputByName("solmira"))
            std::abort();
    }

    solmira::midi::LoopbackMidiEndpoint device{"solmira"};
    MarkerListener listener;
    solmira::midi::MidiPort port;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static LoopbackPort loopback;
    const int seen = loopback.listener.count();
    for (std::size_t offset = 0; offset < size;)
    {
        const std::size_t length = std::min<std::size_t>(data[offset] % 16 + 1, size - offset - 1);
        ++offset;
        if (length > 0)
            loopback.device.send(data + offset, static_cast<int>(length));
        offset += length;
    }
    loopback.device.send(marker);
    if (!loopback.listener.waitBeyond(seen))
        std::abort();
    return 0;
}
