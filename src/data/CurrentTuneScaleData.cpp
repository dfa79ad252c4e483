#include "data/CurrentTuneScaleData.h"

#include "data/DataCenter.h"
#include "data/SetTuneScaleEditAction.h"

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

void CurrentTuneScaleData::performEdit(int tuning)
{
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("PasteTuneScale");
    undoManager->perform(new SetTuneScaleEditAction(tuning));
}
} // namespace solmira::data
