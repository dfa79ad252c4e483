/*
 * Routes every transfer and every live edit with the instrument through one object. Construction
 * installs a headless runner and registers the manager with the three current-edit objects so
 * their changes reach the live transmitters; destruction unregisters it before stopping those
 * transmitters. Each transfer method only has the factory build a process and hands it to
 * runProcess, which raises the communicating flag, tells listeners, stops live transmission, runs
 * the process to its end, then clears the flag and tells listeners again. While the flag is up,
 * the transmitCurrent methods drop what they are given.
 */
#include "midi/transfer/MidiCommunicationManager.h"

#include "data/CurrentProgramData.h"
#include "data/CurrentTuningKinds.h"
#include "midi/communication/HeadlessMidiCommunicationRunner.h"

namespace solmira::midi
{
MidiCommunicationManager::MidiCommunicationManager()
    : runner(std::make_unique<HeadlessMidiCommunicationRunner>())
{
    setAsTransmissionTarget(this);
}

MidiCommunicationManager::~MidiCommunicationManager()
{
    // Unregistering first means the current-edit objects no longer hand data to this manager while
    // its transmitters are being stopped.
    setAsTransmissionTarget(nullptr);
    stopLiveTransmitters();
}

void MidiCommunicationManager::setAsTransmissionTarget(data::CurrentDataTransmission* target)
{
    // On the way out, only objects that still exist are told; none is created for it.
    if (target != nullptr)
    {
        // getInstance creates an object that does not exist yet, so registering works even before
        // any current-edit object was used.
        data::CurrentProgramData::getInstance()->setTransmission(target);
        data::CurrentTuneScaleData::getInstance()->setTransmission(target);
        data::CurrentTuneOctData::getInstance()->setTransmission(target);
        return;
    }
    if (auto* program = data::CurrentProgramData::getInstanceWithoutCreating())
        program->setTransmission(nullptr);
    if (auto* scale = data::CurrentTuneScaleData::getInstanceWithoutCreating())
        scale->setTransmission(nullptr);
    if (auto* octave = data::CurrentTuneOctData::getInstanceWithoutCreating())
        octave->setTransmission(nullptr);
}

void MidiCommunicationManager::setRunner(std::unique_ptr<MidiCommunicationRunner> newRunner)
{
    // The runner must not change mid-transfer, since runProcess is still inside runner->run at
    // that point.
    jassert(!communicating);
    runner = std::move(newRunner);
}

void MidiCommunicationManager::stopLiveTransmitters()
{
    // All three are told to stop before any wait, so they wind down together; a timeout of -1 then
    // waits without limit for each thread.
    programTransmitter.stop();
    tuneScaleTransmitter.stop();
    tuneOctTransmitter.stop();
    programTransmitter.waitForThreadToExit(-1);
    tuneScaleTransmitter.waitForThreadToExit(-1);
    tuneOctTransmitter.waitForThreadToExit(-1);
}

MidiCommunicationResult MidiCommunicationManager::runProcess(std::unique_ptr<MidiCommunicationProcess> process)
{
    communicating = true;
    // Listeners are told before live transmission stops, and isCommunicating already returns true
    // when they ask.
    callListeners([](MidiCommunicationListener& listener) { listener.communicationStateChanged(); });
    stopLiveTransmitters();
    // Any transmitCurrent call made while the runner is running is dropped, because the flag is
    // set.
    const auto result = runner->run(process->getTitle(), *process);
    communicating = false;
    callListeners([](MidiCommunicationListener& listener) { listener.communicationStateChanged(); });
    return result;
}

MidiCommunicationResult MidiCommunicationManager::writeTuneOct(int number, const data::TuneOctData& octave)
{
    return runProcess(factory.createTransmitTuneOctProcess(number, octave));
}

MidiCommunicationResult MidiCommunicationManager::receiveTuneOct(int number, data::TuneOctData& octave)
{
    return runProcess(factory.createReceiveTuneOctProcess(number, octave));
}

MidiCommunicationResult MidiCommunicationManager::writeTuneScale(int number, const data::TuneScaleData& scale)
{
    return runProcess(factory.createTransmitTuneScaleProcess(number, scale));
}

MidiCommunicationResult MidiCommunicationManager::receiveTuneScale(int number, data::TuneScaleData& scale)
{
    return runProcess(factory.createReceiveTuneScaleProcess(number, scale));
}

MidiCommunicationResult MidiCommunicationManager::writeUserData(data::UserData& userData)
{
    return runProcess(factory.createWriteUserDataProcess(userData));
}

MidiCommunicationResult MidiCommunicationManager::receiveUserData(data::UserData& userData)
{
    return runProcess(factory.createReceiveUserDataProcess(userData));
}

MidiCommunicationResult MidiCommunicationManager::writeSelectedPrograms(std::vector<int> selection,
                                                                        const data::LibraryData& library)
{
    return runProcess(factory.createWriteSelectedProgramProcess(std::move(selection), library));
}

MidiCommunicationResult MidiCommunicationManager::receiveSelectedPrograms(std::vector<int> selection,
                                                                          data::LibraryData& library)
{
    return runProcess(factory.createReceiveSelectedProgramProcess(std::move(selection), library));
}

MidiCommunicationResult MidiCommunicationManager::writeLibrary(const data::LibraryData& library)
{
    return runProcess(factory.createWriteLibraryProcess(library));
}

MidiCommunicationResult MidiCommunicationManager::receiveLibrary(data::LibraryData& library)
{
    return runProcess(factory.createReceiveLibraryProcess(library));
}

void MidiCommunicationManager::transmitCurrentProgram(const data::ProgramData& program)
{
    // Live data is not queued: what is handed in during a transfer is discarded, not kept for
    // after it.
    if (!communicating)
        programTransmitter.submit(program);
}

void MidiCommunicationManager::transmitCurrentTuneScale(const data::TuneScaleData& scale)
{
    if (!communicating)
        tuneScaleTransmitter.submit(scale);
}

void MidiCommunicationManager::transmitCurrentTuneOct(const data::TuneOctData& octave)
{
    if (!communicating)
        tuneOctTransmitter.submit(octave);
}
} // namespace solmira::midi
