/*
 * Reports the instrument link from the device manager and the transfer manager, listening to both
 * and forwarding each of their change calls to the owner's function. getLink ranks an ongoing scan
 * first, then judges by automatic or manual port choice; describe ranks a running transfer above
 * every link state and turns the result into one localised sentence.
 */
#include "application/InstrumentLinkStatus.h"

#include "localisation/LocalisationTable.h"
#include "midi/MidiDeviceManager.h"
#include "midi/port/MidiBackEndList.h"
#include "midi/transfer/MidiCommunicationManager.h"

namespace solmira::application
{
InstrumentLinkStatus::InstrumentLinkStatus(std::function<void()> changedFunction)
    : changed(std::move(changedFunction))
{
    midi::MidiDeviceManager::getInstance()->addListener(this);
    midi::MidiCommunicationManager::getInstance()->addListener(this);
}

InstrumentLinkStatus::~InstrumentLinkStatus()
{
    // Uses the non-creating lookup so teardown never builds a manager just to unregister from it.
    if (auto* devices = midi::MidiDeviceManager::getInstanceWithoutCreating())
        devices->removeListener(this);
    if (auto* transfers = midi::MidiCommunicationManager::getInstanceWithoutCreating())
        transfers->removeListener(this);
}

InstrumentLinkStatus::Link InstrumentLinkStatus::getLink() const
{
    const auto* devices = midi::MidiDeviceManager::getInstance();
    // A global scan flag or an unfinished automatic scan both mean searching, before any found or
    // missing result is judged.
    if (midi::deviceScanInProgress || (devices->isAutoScan() && !devices->isScanCompleted()))
        return Link::searching;
    if (devices->isAutoScan())
        return devices->isDeviceFound() ? Link::found : Link::notFound;
    // Manual choice counts as found only when both ports are chosen: in 2 and out -1 gives
    // notFound.
    return devices->getInDeviceIndex() >= 0 && devices->getOutDeviceIndex() >= 0 ? Link::found : Link::notFound;
}

bool InstrumentLinkStatus::isTransferring() const
{
    return midi::MidiCommunicationManager::getInstance()->isCommunicating();
}

juce::String InstrumentLinkStatus::describe() const
{
    if (isTransferring())
        return localisation::getLocalisedString("InstrumentLinkTransferring");
    const auto* devices = midi::MidiDeviceManager::getInstance();
    switch (getLink())
    {
    case Link::searching:
        return localisation::getLocalisedString("InstrumentLinkSearching");
    case Link::found:
    {
        const auto ports = midi::MidiBackEndList::getDefault();
        return localisation::getLocalisedString("InstrumentLinkFound")
            .replace("{in}", ports->getInputNames()[devices->getInDeviceIndex()])
            .replace("{out}", ports->getOutputNames()[devices->getOutDeviceIndex()]);
    }
    case Link::notFound:
        break;
    }
    return localisation::getLocalisedString(devices->isAutoScan() ? "InstrumentLinkNotFound"
                                                                  : "InstrumentLinkPortsMissing");
}
} // namespace solmira::application
