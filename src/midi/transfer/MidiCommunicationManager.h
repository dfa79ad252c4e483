#pragma once

#include "base/Singleton.h"
#include "data/CurrentDataTransmission.h"
#include "data/library/LibraryData.h"
#include "data/user/UserData.h"
#include "midi/communication/MidiCommunicationRunner.h"
#include "midi/live/AsyncCurrentProgramTransmitter.h"
#include "midi/live/AsyncCurrentTuneOctTransmitter.h"
#include "midi/live/AsyncCurrentTuneScaleTransmitter.h"
#include "midi/transfer/MidiCommunicationProcessFactory.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

namespace x40718_midi
{
/** The entry point of every transfer with the instrument and of live transmission.

    Message thread only. A transfer operation stops live transmission, runs its process through the
    runner (which returns once the process has ended) and returns 0 when the process succeeded,
    1 otherwise. The caller applies received data only on 0. While a transfer runs, live data
    handed in is dropped. On creation the manager becomes the live transmission target of the
    current-edit objects.
*/
class MidiCommunicationManager : public Singleton<MidiCommunicationManager>,
                                 public juce::DeletedAtShutdown,
                                 public x40718_data::CurrentDataTransmission
{
public:
    MidiCommunicationManager();
    ~MidiCommunicationManager() override;

    /** Replaces the runner; the default one runs without a window. */
    void setRunner(std::unique_ptr<midi::MidiCommunicationRunner> newRunner);

    int writeTuneOct(int number, const x40718_data::TuneOctData& octave);
    int receiveTuneOct(int number, x40718_data::TuneOctData& octave);
    int writeTuneScale(int number, const x40718_data::TuneScaleData& scale);
    int receiveTuneScale(int number, x40718_data::TuneScaleData& scale);
    int writeUserData(x40718_data::UserData& userData);
    int receiveUserData(x40718_data::UserData& userData);
    int writeSelectedPrograms(std::vector<int> selection, const x40718_data::LibraryData& library);
    int receiveSelectedPrograms(std::vector<int> selection, x40718_data::LibraryData& library);
    int writeLibrary(const x40718_data::LibraryData& library);
    int receiveLibrary(x40718_data::LibraryData& library);

    /** True while a transfer operation runs. */
    bool isCommunicating() const noexcept { return communicating; }

    void transmitCurrentProgram(const x40718_data::ProgramData& program) override;
    void transmitCurrentTuneScale(const x40718_data::TuneScaleData& scale) override;
    void transmitCurrentTuneOct(const x40718_data::TuneOctData& octave) override;

private:
    int runProcess(std::unique_ptr<midi::MidiCommunicationProcess> process);
    void stopLiveTransmitters();
    void setAsTransmissionTarget(x40718_data::CurrentDataTransmission* target);

    MidiCommunicationProcessFactory factory;
    std::unique_ptr<midi::MidiCommunicationRunner> runner;
    AsyncCurrentProgramTransmitter programTransmitter{[this](const x40718_data::ProgramData& program)
                                                      { return factory.createTransmitCurrentProgramProcess(program); }};
    AsyncCurrentTuneScaleTransmitter tuneScaleTransmitter{[this](const x40718_data::TuneScaleData& scale) {
        return factory.createTransmitCurrentTuneScaleProcess(scale);
    }};
    AsyncCurrentTuneOctTransmitter tuneOctTransmitter{[this](const x40718_data::TuneOctData& octave)
                                                      { return factory.createTransmitCurrentTuneOctProcess(octave); }};
    bool communicating = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiCommunicationManager)
};
} // namespace x40718_midi
