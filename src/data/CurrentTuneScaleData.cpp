/*
 * Binds the scale tuning kind to the data center's scale user tunings and to
 * transmitCurrentTuneScale on the live transmission.
 */
#include "data/CurrentTuneScaleData.h"

#include "data/DataCenter.h"

namespace solmira::data
{
TuneScaleData& CurrentTuningKind<TuneScaleData>::slotOf(int tuning)
{
    return DataCenter::getInstance()->tuneScale(tuning);
}

void CurrentTuningKind<TuneScaleData>::transmit(CurrentDataTransmission& target, const TuneScaleData& tuning)
{
    target.transmitCurrentTuneScale(tuning);
}
} // namespace solmira::data
