#pragma once

#include "base/Singleton.h"
#include "data/library/LibraryData.h"
#include "data/library/PresetLibrary.h"
#include "data/user/UserData.h"

#include <juce_events/juce_events.h>

namespace solmira::data
{
/** The one owner of everything the user edits: the library, the preset library and the user unit
    slots, held by value for the whole run.

    No indexed accessor fails: an index out of range prints its diagnostic line on standard output and
    yields a spare object whose changes reach no real data. Replacing data assigns into the members;
    the object itself is never replaced. Message thread only.
*/
class DataCenter : public base::Singleton<DataCenter>, public juce::DeletedAtShutdown
{
public:
    DataCenter();
    ~DataCenter() override;

    LibraryData& getLibrary() noexcept { return library; }
    PresetLibrary& getPresets() noexcept { return presets; }
    UserData& getUserData() noexcept { return userData; }

    /** Library program 0 to 499; else "Program Number Error: %d\n". */
    ProgramData& program(int index) { return library.program(index); }
    /** User scale tuning 0 to 5; else "Tune Scale Number Error: %d\n". */
    TuneScaleData& tuneScale(int index) { return library.tuneScale(index); }
    /** User octave tuning 0 to 5; else "Tune Oct Number Error: %d\n". */
    TuneOctData& tuneOct(int index) { return library.tuneOct(index); }
    /** Preset 0 to count - 1; else the spare preset, without a message. */
    PresetData& preset(int index) { return presets.preset(index); }
    /** Program 0 to 499 of a preset; else "Preset Program Number Error: %d\n". */
    ProgramData& presetProgram(int presetIndex, int programIndex)
    {
        return presets.preset(presetIndex).program(programIndex);
    }
    /** User unit slots by kind; else the kind's "User ... slot index error: %d\n". */
    UserOscData& userOscillator(int index) { return userData.oscillator(index); }
    UserModFXData& userModulationEffect(int index) { return userData.modulationEffect(index); }
    UserDelFXData& userDelayEffect(int index) { return userData.delayEffect(index); }
    UserRevFXData& userReverbEffect(int index) { return userData.reverbEffect(index); }

    /** Initial programs, empty live sets and equal-tempered user tunings; texts are kept. */
    void initializeLibrary();

private:
    LibraryData library;
    PresetLibrary presets;
    UserData userData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DataCenter)
};
} // namespace solmira::data
