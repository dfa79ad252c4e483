#include "data/CurrentTuneOctData.h"

#include "data/DataCenter.h"
#include "data/SetTuneOctEditAction.h"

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

void CurrentTuneOctData::performEdit(int tuning)
{
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("PasteTuneOct");
    undoManager->perform(new SetTuneOctEditAction(tuning));
}
} // namespace solmira::data
