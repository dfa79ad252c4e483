/*
 * Supplies the out-of-line parts of both tuning kinds. Each slotOf returns the data center's user
 * tuning of that kind by number, and each transmit calls the transmission method for that kind.
 */
#include "data/CurrentTuningKinds.h"

#include "data/DataCenter.h"

namespace solmira::data
{
// The number arrives already mapped by tuningFor in loadSlot, storeToSlot and publish.
TuneScaleData& CurrentTuningKind<TuneScaleData>::slotOf(int tuning)
{
    return DataCenter::getInstance()->tuneScale(tuning);
}

void CurrentTuningKind<TuneScaleData>::transmit(CurrentDataTransmission& target, const TuneScaleData& tuning)
{
    target.transmitCurrentTuneScale(tuning);
}

TuneOctData& CurrentTuningKind<TuneOctData>::slotOf(int tuning)
{
    return DataCenter::getInstance()->tuneOct(tuning);
}

void CurrentTuningKind<TuneOctData>::transmit(CurrentDataTransmission& target, const TuneOctData& tuning)
{
    target.transmitCurrentTuneOct(tuning);
}
} // namespace solmira::data
