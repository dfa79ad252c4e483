/*
 * Declares the scale tuning working copy as a singleton built on CurrentTuningData, together with
 * an observer interface whose single call announces a change. The class supplies what the template
 * needs for the scale kind: two diagnostic formats, access to its user tuning in the data center,
 * and its live transmission call. Friendship lets the template reach these private members.
 */
#pragma once

#include "base/Singleton.h"
#include "data/CurrentTuningData.h"
#include "data/tuning/TuneScaleData.h"

namespace solmira::data
{
class CurrentTuneScaleDataObserver
{
public:
    virtual ~CurrentTuneScaleDataObserver() = default;
    /** Called on the message thread after the scale working copy or the library changed. */
    virtual void currentTuneScaleDataChanged() = 0;
};

/** The working copy of the user scale tuning being edited (CurrentTuningData). */
class CurrentTuneScaleData : public base::Singleton<CurrentTuneScaleData>,
                             public CurrentTuningData<CurrentTuneScaleData, TuneScaleData, CurrentTuneScaleDataObserver,
                                                      &CurrentTuneScaleDataObserver::currentTuneScaleDataChanged>,
                             public juce::DeletedAtShutdown
{
public:
    CurrentTuneScaleData();
    ~CurrentTuneScaleData() override;

private:
    // Without this friendship the template could not read the private formats or call slotOf and
    // transmit.
    friend class CurrentTuningData<CurrentTuneScaleData, TuneScaleData, CurrentTuneScaleDataObserver,
                                   &CurrentTuneScaleDataObserver::currentTuneScaleDataChanged>;

    // Each format prints the refused tuning number padded to three digits, so 7 prints as "007".
    static constexpr const char* loadErrorFormat = "TuneScale Change invalid:%03d\n";
    static constexpr const char* storeErrorFormat = "setTuneScaleToTuningList:%03d\n";
    static TuneScaleData& slotOf(int tuning);
    static void transmit(CurrentDataTransmission& target, const TuneScaleData& tuning);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(CurrentTuneScaleData)
};
} // namespace solmira::data
