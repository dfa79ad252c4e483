#include "data/CurrentTuneScaleData.h"

#include "data/DataCenter.h"

namespace solmira::data
{
CurrentTuneScaleData::CurrentTuneScaleData() = default;
CurrentTuneScaleData::~CurrentTuneScaleData() = default;

TuneScaleData& CurrentTuneScaleData::slotOf(int tuning)
{
    return DataCenter::getInstance()->tuneScale(tuning);
}

void CurrentTuneScaleData::transmit(CurrentDataTransmission& target, const TuneScaleData& tuning)
{
    target.transmitCurrentTuneScale(tuning);
}
} // namespace solmira::data
