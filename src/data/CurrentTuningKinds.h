#pragma once

#include "data/CurrentTuningData.h"
#include "data/tuning/TuneOctData.h"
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

template <> struct CurrentTuningKind<TuneScaleData>
{
    using Observer = CurrentTuneScaleDataObserver;
    static constexpr void (Observer::*notification)() = &Observer::currentTuneScaleDataChanged;
    static constexpr const char* loadErrorFormat = "TuneScale Change invalid:%03d\n";
    static constexpr const char* storeErrorFormat = "setTuneScaleToTuningList:%03d\n";
    static TuneScaleData& slotOf(int tuning);
    static void transmit(CurrentDataTransmission& target, const TuneScaleData& tuning);
};

/** The working copy of the user scale tuning being edited. */
using CurrentTuneScaleData = CurrentTuningData<TuneScaleData>;

class CurrentTuneOctDataObserver
{
public:
    virtual ~CurrentTuneOctDataObserver() = default;
    /** Called on the message thread after the octave working copy or the library changed. */
    virtual void currentTuneOctDataChanged() = 0;
};

template <> struct CurrentTuningKind<TuneOctData>
{
    using Observer = CurrentTuneOctDataObserver;
    static constexpr void (Observer::*notification)() = &Observer::currentTuneOctDataChanged;
    static constexpr const char* loadErrorFormat = "TuneOct Change invalid:%03d\n";
    static constexpr const char* storeErrorFormat = "setTuneOctToTuningList:%03d\n";
    static TuneOctData& slotOf(int tuning);
    static void transmit(CurrentDataTransmission& target, const TuneOctData& tuning);
};

/** The working copy of the user octave tuning being edited. */
using CurrentTuneOctData = CurrentTuningData<TuneOctData>;
} // namespace solmira::data
