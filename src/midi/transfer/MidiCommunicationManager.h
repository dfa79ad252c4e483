#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "data/CurrentDataTransmission.h"
#include "data/library/LibraryData.h"
#include "data/user/UserData.h"
#include "midi/communication/MidiCommunicationRunner.h"
#include "midi/live/AsyncCurrentProgramTransmitter.h"
#include "midi/live/AsyncCurrentTuneOctTransmitter.h"
#include "midi/live/AsyncCurrentTuneScaleTransmitter.h"
#include "midi/transfer/MidiCommunicationListener.h"
#include "midi/transfer/MidiCommunicationProcessFactory.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

namespace solmira::midi
{
/** The entry point of every transfer with the instrument and of live transmission.

    Message thread only. A transfer operation stops live transmission, runs its process through the
    runner (which returns once the process has ended) and returns what the runner returned: noError
    when the process succeeded, canceled otherwise. The caller applies received data only on noError. While a transfer
   runs, live data handed in is dropped. On creation the manager becomes the live transmission target of the
    current-edit objects.
*/
class MidiCommunicationManager : public base::Singleton<MidiCommunicationManager>,
                                 public base::ListenerHolder<MidiCommunicationListener>,
                                 public juce::DeletedAtShutdown,
                                 public data::CurrentDataTransmission
{
public:
    MidiCommunicationManager();
    ~MidiCommunicationManager() override;

    /** Replaces the runner; the default one runs without a window. */
    void setRunner(std::unique_ptr<MidiCommunicationRunner> newRunner);

    MidiCommunicationResult writeTuneOct(int number, const data::TuneOctData& octave);
    MidiCommunicationResult receiveTuneOct(int number, data::TuneOctData& octave);
    MidiCommunicationResult writeTuneScale(int number, const data::TuneScaleData& scale);
    MidiCommunicationResult receiveTuneScale(int number, data::TuneScaleData& scale);
    MidiCommunicationResult writeUserData(data::UserData& userData);
    MidiCommunicationResult receiveUserData(data::UserData& userData);
    MidiCommunicationResult writeSelectedPrograms(std::vector<int> selection, const data::LibraryData& library);
    MidiCommunicationResult receiveSelectedPrograms(std::vector<int> selection, data::LibraryData& library);
    MidiCommunicationResult writeLibrary(const data::LibraryData& library);
    MidiCommunicationResult receiveLibrary(data::LibraryData& library);

    /** True while a transfer operation runs. */
    bool isCommunicating() const noexcept { return communicating; }

    void transmitCurrentProgram(const data::ProgramData& program) override;
    void transmitCurrentTuneScale(const data::TuneScaleData& scale) override;
    void transmitCurrentTuneOct(const data::TuneOctData& octave) override;

private:
    MidiCommunicationResult runProcess(std::unique_ptr<MidiCommunicationProcess> process);
    void stopLiveTransmitters();
    void setAsTransmissionTarget(data::CurrentDataTransmission* target);

    MidiCommunicationProcessFactory factory;
    std::unique_ptr<MidiCommunicationRunner> runner;
    AsyncCurrentProgramTransmitter programTransmitter{[this](const data::ProgramData& program)
                                                      { return factory.createTransmitCurrentProgramProcess(program); }};
    AsyncCurrentTuneScaleTransmitter tuneScaleTransmitter{
        [this](const data::TuneScaleData& scale) { return factory.createTransmitCurrentTuneScaleProcess(scale); }};
    AsyncCurrentTuneOctTransmitter tuneOctTransmitter{[this](const data::TuneOctData& octave)
                                                      { return factory.createTransmitCurrentTuneOctProcess(octave); }};
    bool communicating = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiCommunicationManager)
};
} // namespace solmira::midi
