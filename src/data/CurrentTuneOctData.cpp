/*
 * Gives the octave tuning kind its user tuning in the data center and routes its live transmission
 * to transmitCurrentTuneOct.
 */
#include "data/CurrentTuneOctData.h"

#include "data/DataCenter.h"

namespace solmira::data
{
TuneOctData& CurrentTuningKind<TuneOctData>::slotOf(int tuning)
{
    return DataCenter::getInstance()->tuneOct(tuning);
}

void CurrentTuningKind<TuneOctData>::transmit(CurrentDataTransmission& target, const TuneOctData& tuning)
{
    target.transmitCurrentTuneOct(tuning);
}
} // namespace solmira::data
