#include "EmulatorOptions.h"
#include "FactoryPrograms.h"
#include "NotePlayer.h"
#include "VirtualMidiDevice.h"

#include "base/ExitDeadline.h"
#include "data/library/LibraryData.h"
#include "file/container/LibraryFileReader.h"
#include "file/container/LibraryFileWriter.h"
#include "midi/emulator/EmulatorConnection.h"
#include "midi/emulator/InstrumentEmulator.h"

#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <pthread.h>

namespace
{
using solmira::midi::EmulatorFault;

constexpr int exitUsage = 2;
constexpr int exitFailure = 1;
/** How often the main thread looks up when it plays no notes; it wakes at once on a signal. */
constexpr int idleWaitMs = 1000;
constexpr long nanosecondsPerMillisecond = 1000000;
constexpr int millisecondsPerSecond = 1000;
/** How long closing the ports may take once the memory is saved. The last notes leave within
    JackMidiClient's closing wait, well inside it. */
constexpr int exitDeadlineMs = 800;

const std::pair<EmulatorFault, const char*> faultNames[] = {
    {EmulatorFault::negativeAcknowledgement, "negative acknowledgement"},
    {EmulatorFault::silence, "silence"},
    {EmulatorFault::lateAnswer, "late answer"},
    {EmulatorFault::brokenDump, "broken dump"},
    {EmulatorFault::foreignMaker, "foreign maker"},
    {EmulatorFault::foreignFamily, "foreign family"},
    {EmulatorFault::oldSoftwareVersion, "old software version"},
    {EmulatorFault::unrelatedMessage, "unrelated message"},
};

/** Blocks SIGINT and SIGTERM in this thread and every thread started after, so that only the
    main thread's wait takes them. */
sigset_t blockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/** Waits up to milliseconds for a stop signal; true when one came. */
bool waitForStopSignal(const sigset_t& signals, int milliseconds)
{
    const timespec timeout{milliseconds / millisecondsPerSecond,
                           (milliseconds % millisecondsPerSecond) * nanosecondsPerMillisecond};
    return sigtimedwait(&signals, nullptr, &timeout) > 0;
}

bool loadLibrary(const juce::File& file, solmira::data::LibraryData& library,
                 solmira::midi::InstrumentEmulator& emulator)
{
    if (!file.existsAsFile())
    {
        std::cout << "solmira emulator: " << file.getFullPathName() << " does not exist yet; it is written on exit"
                  << std::endl;
        return true;
    }
    solmira::file::LibraryFileReader reader(library);
    if (const auto code = reader.read(file); code != solmira::file::ReadError::noError)
    {
        std::cerr << "solmira-emulator: cannot read " << file.getFullPathName() << " (read error "
                  << static_cast<int>(code) << ")" << std::endl;
        return false;
    }
    emulator.changeMemory([&library](solmira::midi::InstrumentMemory& memory) { memory.loadFrom(library); });
    return true;
}

bool saveLibrary(const juce::File& file, solmira::data::LibraryData& library,
                 const solmira::midi::InstrumentEmulator& emulator)
{
    emulator.getMemory().storeTo(library);
    solmira::file::LibraryFileWriter writer(library);
    if (const auto code = writer.write(file); code != solmira::file::WriteError::noError)
    {
        std::cerr << "solmira-emulator: cannot write " << file.getFullPathName() << " (write error "
                  << static_cast<int>(code) << ")" << std::endl;
        return false;
    }
    std::cout << "solmira emulator: memory saved to " << file.getFullPathName() << std::endl;
    return true;
}

void reportFaults(const EmulatorOptions& options, const solmira::midi::InstrumentEmulator& emulator)
{
    for (const auto& [fault, name] : faultNames)
    {
        const auto armed = std::any_of(options.faults.begin(), options.faults.end(),
                                       [fault = fault](const EmulatorOptions::Fault& f) { return f.fault == fault; });
        if (armed)
            std::cout << "solmira emulator: " << name << " acted " << emulator.getFaultCount(fault) << " time(s)"
                      << std::endl;
    }
}
} // namespace

int main(int argc, char* argv[])
{
    const auto signals = blockStopSignals();

    EmulatorOptions options;
    juce::String error;
    if (!options.parse(juce::StringArray(argv + 1, argc - 1), error))
    {
        std::cerr << "solmira-emulator: " << error << std::endl;
        return exitUsage;
    }
    if (options.help)
    {
        std::cout << EmulatorOptions::getHelpText();
        return 0;
    }

    solmira::midi::InstrumentEmulator emulator(options.channel);
    for (const auto& fault : options.faults)
        emulator.armFault(fault.fault, fault.exchange, options.lateMs);

    solmira::data::LibraryData library;
    if (options.factoryPrograms)
    {
        if (!loadFactoryPrograms(library))
        {
            std::cerr << "solmira-emulator: cannot read the factory preset" << std::endl;
            return exitFailure;
        }
        emulator.changeMemory([&library](solmira::midi::InstrumentMemory& memory) { memory.loadFrom(library); });
    }
    if (options.library && !loadLibrary(*options.library, library, emulator))
        return exitFailure;

    // The one JACK client of the emulator both tells whether a server runs and holds the ports.
    auto jackClient = options.service == EmulatorOptions::Service::alsa
                          ? nullptr
                          : solmira::midi::JackMidiClient::open(options.portName.toRawUTF8());
    const auto useJack = options.service == EmulatorOptions::Service::jack || jackClient != nullptr;

    // On JACK sending only queues for the process callback, so answers made on the delivery thread
    // leave with the next cycle.
    std::unique_ptr<VirtualMidiDevice> device;
    auto connection = std::make_unique<solmira::midi::EmulatorConnection>(
        emulator, [&device](const std::uint8_t* bytes, int count) { device->send(bytes, count); },
        [&options](const juce::String& line)
        {
            if (options.verbose)
                std::cout << line << std::endl;
        },
        useJack ? solmira::midi::EmulatorConnection::AnswerThread::receiving
                : solmira::midi::EmulatorConnection::AnswerThread::connection);
    device = VirtualMidiDevice::open(useJack, std::move(jackClient), options.portName,
                                     [&connection](const std::uint8_t* bytes, int count)
                                     { connection->receive(bytes, count); });
    if (!device->isOpen())
    {
        std::cerr << "solmira-emulator: cannot open the ports on " << (useJack ? "JACK" : "the ALSA sequencer") << ": "
                  << device->getError() << std::endl;
        return exitFailure;
    }
    device->startReceiving();
    std::cout << "solmira emulator: ports \"" << options.portName << "\" on "
              << (useJack ? "JACK" : "the ALSA sequencer") << ", global channel " << options.channel + 1
              << "; stop with Ctrl+C" << std::endl;

    NotePlayer notes(options.channel);
    while (!waitForStopSignal(signals, options.playNotes ? NotePlayer::stepMs : idleWaitMs))
        if (options.playNotes)
        {
            const auto message = notes.next();
            device->send(message.data(), static_cast<int>(message.size()));
        }

    if (notes.isNoteSounding())
    {
        const auto noteOff = notes.next();
        device->send(noteOff.data(), static_cast<int>(noteOff.size()));
    }
    // Once nothing is received the memory no longer changes: it is saved before the ports close,
    // and a close that hangs in the JACK library cannot hold the emulator past the deadline.
    device->stopReceiving();
    reportFaults(options, emulator);
    const auto exitCode = options.library && !saveLibrary(*options.library, library, emulator) ? exitFailure : 0;
    std::cout.flush();
    solmira::base::startExitDeadline(exitCode, exitDeadlineMs);
    connection.reset();
    device.reset();
    return exitCode;
}
