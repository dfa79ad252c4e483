#include "midi/transfer/MidiCommunicationManager.h"

#include "data/CurrentProgramData.h"
#include "data/CurrentTuneOctData.h"
#include "data/CurrentTuneScaleData.h"
#include "midi/communication/HeadlessMidiCommunicationRunner.h"

namespace x40718_midi
{
MidiCommunicationManager::MidiCommunicationManager()
    : runner(std::make_unique<midi::HeadlessMidiCommunicationRunner>())
{
    setAsTransmissionTarget(this);
}

MidiCommunicationManager::~MidiCommunicationManager()
{
    setAsTransmissionTarget(nullptr);
    stopLiveTransmitters();
}

void MidiCommunicationManager::setAsTransmissionTarget(x40718_data::CurrentDataTransmission* target)
{
    // On the way out, only objects that still exist are told; none is created for it.
    if (target != nullptr)
    {
        x40718_data::CurrentProgramData::getInstance()->setTransmission(target);
        x40718_data::CurrentTuneScaleData::getInstance()->setTransmission(target);
        x40718_data::CurrentTuneOctData::getInstance()->setTransmission(target);
        return;
    }
    if (auto* program = x40718_data::CurrentProgramData::getInstanceWithoutCreating())
        program->setTransmission(nullptr);
    if (auto* scale = x40718_data::CurrentTuneScaleData::getInstanceWithoutCreating())
        scale->setTransmission(nullptr);
    if (auto* octave = x40718_data::CurrentTuneOctData::getInstanceWithoutCreating())
        octave->setTransmission(nullptr);
}

void MidiCommunicationManager::setRunner(std::unique_ptr<midi::MidiCommunicationRunner> newRunner)
{
    jassert(!communicating);
    runner = std::move(newRunner);
}

void MidiCommunicationManager::stopLiveTransmitters()
{
    programTransmitter.stop();
    tuneScaleTransmitter.stop();
    tuneOctTransmitter.stop();
    programTransmitter.waitForThreadToExit(-1);
    tuneScaleTransmitter.waitForThreadToExit(-1);
    tuneOctTransmitter.waitForThreadToExit(-1);
}

int MidiCommunicationManager::runProcess(std::unique_ptr<midi::MidiCommunicationProcess> process)
{
    communicating = true;
    stopLiveTransmitters();
    const auto result = runner->run(process->getTitle(), *process);
    communicating = false;
    return result;
}

int MidiCommunicationManager::writeTuneOct(int number, const x40718_data::TuneOctData& octave)
{
    return runProcess(factory.createTransmitTuneOctProcess(number, octave));
}

int MidiCommunicationManager::receiveTuneOct(int number, x40718_data::TuneOctData& octave)
{
    return runProcess(factory.createReceiveTuneOctProcess(number, octave));
}

int MidiCommunicationManager::writeTuneScale(int number, const x40718_data::TuneScaleData& scale)
{
    return runProcess(factory.createTransmitTuneScaleProcess(number, scale));
}

int MidiCommunicationManager::receiveTuneScale(int number, x40718_data::TuneScaleData& scale)
{
    return runProcess(factory.createReceiveTuneScaleProcess(number, scale));
}

int MidiCommunicationManager::writeUserData(x40718_data::UserData& userData)
{
    return runProcess(factory.createWriteUserDataProcess(userData));
}

int MidiCommunicationManager::receiveUserData(x40718_data::UserData& userData)
{
    return runProcess(factory.createReceiveUserDataProcess(userData));
}

int MidiCommunicationManager::writeSelectedPrograms(std::vector<int> selection, const x40718_data::LibraryData& library)
{
    return runProcess(factory.createWriteSelectedProgramProcess(std::move(selection), library));
}

int MidiCommunicationManager::receiveSelectedPrograms(std::vector<int> selection, x40718_data::LibraryData& library)
{
    return runProcess(factory.createReceiveSelectedProgramProcess(std::move(selection), library));
}

int MidiCommunicationManager::writeLibrary(const x40718_data::LibraryData& library)
{
    return runProcess(factory.createWriteLibraryProcess(library));
}

int MidiCommunicationManager::receiveLibrary(x40718_data::LibraryData& library)
{
    return runProcess(factory.createReceiveLibraryProcess(library));
}

void MidiCommunicationManager::transmitCurrentProgram(const x40718_data::ProgramData& program)
{
    if (!communicating)
        programTransmitter.submit(program);
}

void MidiCommunicationManager::transmitCurrentTuneScale(const x40718_data::TuneScaleData& scale)
{
    if (!communicating)
        tuneScaleTransmitter.submit(scale);
}

void MidiCommunicationManager::transmitCurrentTuneOct(const x40718_data::TuneOctData& octave)
{
    if (!communicating)
        tuneOctTransmitter.submit(octave);
}
} // namespace x40718_midi
