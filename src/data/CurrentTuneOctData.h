#pragma once

#include "base/Singleton.h"
#include "data/CurrentTuningData.h"
#include "data/tuning/TuneOctData.h"

namespace solmira::data
{
class CurrentTuneOctDataObserver
{
public:
    virtual ~CurrentTuneOctDataObserver() = default;
    /** Called on the message thread after the octave working copy or the library changed. */
    virtual void currentTuneOctDataChanged() = 0;
};

/** The working copy of the user octave tuning being edited (CurrentTuningData). */
class CurrentTuneOctData : public base::Singleton<CurrentTuneOctData>,
                           public CurrentTuningData<CurrentTuneOctData, TuneOctData, CurrentTuneOctDataObserver,
                                                    &CurrentTuneOctDataObserver::currentTuneOctDataChanged>,
                           public juce::DeletedAtShutdown
{
public:
    CurrentTuneOctData();
    ~CurrentTuneOctData() override;

private:
    friend class CurrentTuningData<CurrentTuneOctData, TuneOctData, CurrentTuneOctDataObserver,
                                   &CurrentTuneOctDataObserver::currentTuneOctDataChanged>;

    static constexpr const char* loadErrorFormat = "TuneOct Change invalid:%03d\n";
    static constexpr const char* storeErrorFormat = "setTuneOctToTuningList:%03d\n";
    static TuneOctData& slotOf(int tuning);
    static void transmit(CurrentDataTransmission& target, const TuneOctData& tuning);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(CurrentTuneOctData)
};
} // namespace solmira::data
