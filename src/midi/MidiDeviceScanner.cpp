/*
 * Runs the instrument search on a worker thread. run() opens a private port for each input
 * (OpenInput) and an output port for each output, then sends each output a search request. It then
 * waits for replyReceived(), called on an input's receiving thread, to record the first matching
 * reply. The codes, the results and the stop flag share one mutex and condition variable, so both
 * a reply and the destructor's stop request wake the waiting thread. The end of the scan is handed
 * to the message thread through the async updater, and every wait goes through the timing object.
 */
#include "midi/MidiDeviceScanner.h"

#include "midi/MidiPort.h"
#include "midi/MidiPortListener.h"
#include "midi/RawMidiMessage.h"
#include "midi/sysex/DeviceSearchMessage.h"

namespace solmira::midi
{
namespace
{
/** Lets the ports settle after the lists are read and after they are opened. */
constexpr int settleBeforeOpenMs = 100;
constexpr int settleBeforeSendMs = 100;
/** Lets late messages arrive before the ports close. */
constexpr int drainBeforeCloseMs = 300;
} // namespace

/** One input of a scan: a port of its own whose receive thread hands complete messages, with the
    input's device index, to the scanner. */
class MidiDeviceScanner::OpenInput : private MidiPortListener
{
public:
    // Each input gets its own MidiPort on the scanner's back-end list, so its device index means
    // the same device that run() counted.
    OpenInput(MidiDeviceScanner& scanner, int deviceIndex)
        : scanner(scanner)
        , deviceIndex(deviceIndex)
        , port(scanner.backEnds)
    {
    }

    ~OpenInput() override
    {
        // Closing first ends delivery from the device, then stop() joins the receive thread, so
        // once this returns no hook can call replyReceived.
        port.closeInput();
        port.stop();
    }

    bool open()
    {
        // The thread is started and the listener added before the device opens, so the first bytes
        // already find a parser and a listener.
        port.start("MidiDeviceScannerInput");
        port.addListener(this);
        return port.openInput(deviceIndex);
    }

private:
    // Only complete system-exclusive messages are passed on, tagged with the input they came from.
    void sysExMessageReceived(MidiPort&, const RawMidiMessage& message) override
    {
        scanner.replyReceived(deviceIndex, message);
    }

    MidiDeviceScanner& scanner;
    const int deviceIndex;
    MidiPort port;
};

MidiDeviceScanner::MidiDeviceScanner()
    : MidiDeviceScanner(MidiBackEndList::getDefault(), std::make_unique<MidiDeviceScanTiming>())
{
}

MidiDeviceScanner::MidiDeviceScanner(std::shared_ptr<MidiBackEndList> backEndList,
                                     std::unique_ptr<MidiDeviceScanTiming> scanTiming)
    : juce::Thread("MidiDeviceScannerThread")
    , backEnds(std::move(backEndList))
    , timing(std::move(scanTiming))
{
}

MidiDeviceScanner::~MidiDeviceScanner()
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        // Set under the lock so a wait that has just checked its predicate cannot miss the notify
        // that follows.
        stopRequested = true;
    }
    condition.notify_all();
    // Every wait of the scan ends on the stop request, so this returns soon.
    stopThread(-1);
    // A report already posted is withdrawn; the no-ports path in run() posts without checking the
    // stop flag.
    cancelPendingUpdate();
}

void MidiDeviceScanner::startScanning(int family, int member)
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        familyCode = family;
        memberCode = member;
    }
    // scanning is only touched on the message thread; a running scan reads the new codes in
    // replyReceived.
    if (scanning)
        return;

    scanning = true;
    // The previous scan's thread may still be returning after its report.
    waitForThreadToExit(-1);
    startThread();
}

bool MidiDeviceScanner::isFound() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return found;
}

int MidiDeviceScanner::getFoundInIndex() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return foundInIndex;
}

int MidiDeviceScanner::getFoundOutIndex() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return foundOutIndex;
}

bool MidiDeviceScanner::pause(int milliseconds)
{
    std::unique_lock<std::mutex> guard(lock);
    timing->pause(condition, guard, milliseconds, [this] { return stopRequested; });
    // False when the wait ended on a stop request, so callers can leave at once.
    return !stopRequested;
}

void MidiDeviceScanner::run()
{
    // A stop during this first pause ends the scan before any port opens and without a report.
    if (!pause(settleBeforeOpenMs))
        return;

    const auto numInputs = backEnds->getInputNames().size();
    const auto numOutputs = backEnds->getOutputNames().size();
    // With no input or no output nothing could match, so the scan reports at once and leaves found
    // and both indices as the previous scan set them.
    if (numInputs == 0 || numOutputs == 0)
    {
        triggerAsyncUpdate();
        return;
    }

    // Devices that cannot be opened (held by another program, gone since the lists were read) are skipped.
    std::vector<std::unique_ptr<OpenInput>> inputs;
    for (int index = 0; index < numInputs; ++index)
    {
        auto input = std::make_unique<OpenInput>(*this, index);
        if (input->open())
            inputs.push_back(std::move(input));
    }
    // Each output keeps its device index, because that index is the echo byte a reply must return.
    std::vector<std::pair<std::unique_ptr<MidiPort>, int>> outputs;
    for (int index = 0; index < numOutputs; ++index)
    {
        auto output = std::make_unique<MidiPort>(backEnds);
        if (output->openOutput(index))
            outputs.emplace_back(std::move(output), index);
    }

    // A stop here skips the requests and the wait and goes straight to closing the ports.
    if (pause(settleBeforeSendMs))
    {
        {
            const std::lock_guard<std::mutex> guard(lock);
            // Cleared just before the requests go out, so only a reply arriving from now on can
            // set the result.
            found = false;
            foundInIndex = -1;
            foundOutIndex = -1;
        }

        for (auto& [output, index] : outputs)
        {
            // For example, output 2 sends makeRequest(2), and a reply echoing 2 makes
            // foundOutIndex 2.
            const auto request = DeviceSearchMessage::makeRequest(index);
            output->send((int) request.getSize(), static_cast<const uint8_t*>(request.getData()));
        }

        {
            std::unique_lock<std::mutex> guard(lock);
            // Ends early when replyReceived sets found or a stop is requested, otherwise after
            // replyTimeoutMs (1500 ms).
            timing->waitForReply(condition, guard, replyTimeoutMs, [this] { return found || stopRequested; });
        }

        // The drain is skipped when no input or no output could be opened, since no reply can then
        // be on its way.
        if (!inputs.empty() && !outputs.empty())
            pause(drainBeforeCloseMs);
    }

    // Inputs close first, each joining its thread, so no reply is handled while the outputs close;
    // popping closes ports in reverse order of opening.
    while (!inputs.empty())
        inputs.pop_back();
    while (!outputs.empty())
        outputs.pop_back();

    const std::lock_guard<std::mutex> guard(lock);
    // A scan stopped by the destructor ends without a report.
    if (!stopRequested)
        triggerAsyncUpdate();
}

void MidiDeviceScanner::replyReceived(int inputIndex, const RawMidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        // Only the first matching reply counts; later ones, even on other inputs, are ignored.
        if (found)
            return;
        // The codes are read under the same lock startScanning writes them with, so a change
        // during a scan applies to the next reply checked.
        const auto echo = DeviceSearchMessage::findReplyEcho(message.getRawData(), (std::size_t) message.getLength(),
                                                             familyCode, memberCode);
        if (!echo.has_value())
            return;
        found = true;
        foundInIndex = inputIndex;
        // The input index is where the reply arrived; the output index comes from the echo, which
        // names the output that reached the instrument.
        foundOutIndex = *echo;
    }
    // Notified after the lock is released, so the woken scanner thread can take it at once.
    condition.notify_all();
}

void MidiDeviceScanner::handleAsyncUpdate()
{
    // Cleared only here, so a startScanning() made after this starts a new thread once run() has
    // returned.
    scanning = false;
    callListeners([](MidiDeviceScannerListener& listener) { listener.midiDeviceScanFinished(); });
}
} // namespace solmira::midi
