/*
 * Applies the stored preferences to the device manager, the current program data and the list
 * fonts, reading each value from the preferences singleton at the moment of the call. The font
 * sizer lives in a function-local static, so it outlives every updater object, which carries no
 * state of its own. applyAfterDialog runs the ports, a fresh device search, the edit sending and
 * the fonts, in that order.
 */
#include "preferences/PreferencesDataUpdater.h"

#include "data/CurrentProgramData.h"
#include "midi/MidiDeviceManager.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "preferences/PreferencesDataChangeBroadcaster.h"

namespace solmira::preferences
{
namespace
{
PreferencesDataUpdater::ListFontSizer& installedSizer()
{
    // Empty until setListFontSizer installs one.
    static PreferencesDataUpdater::ListFontSizer sizer;
    return sizer;
}
} // namespace

void PreferencesDataUpdater::setListFontSizer(ListFontSizer sizer)
{
    installedSizer() = std::move(sizer);
}

void PreferencesDataUpdater::applyListFonts() const
{
    // With the default 25 the sizer receives 15 points.
    const auto rowHeight = PreferencesData::getInstance()->getInt(PreferenceKeys::programListHeight, 25);
    // An empty sizer is skipped, but the observers below are still told.
    if (installedSizer())
        installedSizer()(listFontHeightFor(rowHeight));
    PreferencesDataChangeBroadcaster::getInstance()->notifyPreferencesChanged();
}

void PreferencesDataUpdater::applyAfterDialog() const
{
    applyMidiPorts();
    midi::MidiDeviceManager::getInstance()->searchAgain();
    applyCurrentProgramEdits();
    applyListFonts();
}

void PreferencesDataUpdater::applyCurrentProgramEdits() const
{
    data::CurrentProgramData::getInstance()->setSendsEdits(
        PreferencesData::getInstance()->getBool(PreferenceKeys::sendCurrentProgramEdits, true));
}

void PreferencesDataUpdater::applyMidiPorts() const
{
    const auto* preferences = PreferencesData::getInstance();
    auto* deviceManager = midi::MidiDeviceManager::getInstance();

    // With scanning on, the stored port names are not passed to the device manager at all.
    if (preferences->getBool(PreferenceKeys::midiPortAutoScan, true))
    {
        deviceManager->setAutoScan(true);
        return;
    }
    deviceManager->setAutoScan(false);
    deviceManager->setInPortName(preferences->getString(PreferenceKeys::midiInPort, {}));
    deviceManager->setOutPortName(preferences->getString(PreferenceKeys::midiOutPort, {}));
}
} // namespace solmira::preferences
