#include "data/CurrentTuneOctData.h"

#include "data/DataCenter.h"

namespace solmira::data
{
CurrentTuneOctData::CurrentTuneOctData() = default;
CurrentTuneOctData::~CurrentTuneOctData() = default;

TuneOctData& CurrentTuneOctData::slotOf(int tuning)
{
    return DataCenter::getInstance()->tuneOct(tuning);
}

void CurrentTuneOctData::transmit(CurrentDataTransmission& target, const TuneOctData& tuning)
{
    target.transmitCurrentTuneOct(tuning);
}
} // namespace solmira::data
