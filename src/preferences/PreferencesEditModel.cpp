/*
 * Holds the preferences dialog's working copy. The constructor reads every edited value, and
 * tryFontSize writes the row height at once and resizes the fonts. accept writes all values, while
 * cancel restores only the row height read at opening. Until accept, the row height is the only
 * stored value the dialog changes.
 */
#include "preferences/PreferencesEditModel.h"

#include "localisation/CurrentLanguageModel.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "preferences/PreferencesDataUpdater.h"

namespace solmira::preferences
{
namespace
{
PreferencesData& stored()
{
    return *PreferencesData::getInstance();
}

constexpr int defaultRowHeight = 25;
} // namespace

int PreferencesEditModel::positionForRowHeight(int rowHeight) noexcept
{
    // Linear search over the ascending table: 27 gives position 2 (height 30), anything up to 20
    // gives 0, and 45 falls through to the last position, 4.
    for (int position = 0; position < (int) std::size(rowHeights); ++position)
        if (rowHeights[position] >= rowHeight)
            return position;
    return (int) std::size(rowHeights) - 1;
}

PreferencesEditModel::PreferencesEditModel()
    : manualPorts(!stored().getBool(PreferenceKeys::midiPortAutoScan, true))
    , inPort(stored().getString(PreferenceKeys::midiInPort, {}))
    , outPort(stored().getString(PreferenceKeys::midiOutPort, {}))
    , autoReceive(stored().getBool(PreferenceKeys::autoReceive, true))
    , warnBeforeWriting(stored().getBool(PreferenceKeys::warnBeforeWriting, true))
    , sendCurrentProgramEdits(stored().getBool(PreferenceKeys::sendCurrentProgramEdits, true))
    , addToCollection(stored().getBool(PreferenceKeys::addToCollection, true))
    , language(stored().getString(PreferenceKeys::language, localisation::LanguageChoice::system))
    , rowHeightAtOpening(stored().getInt(PreferenceKeys::programListHeight, defaultRowHeight))
{
    // A stored height between table entries rounds up to the next offered one; rowHeightAtOpening
    // keeps the exact value for Cancel.
    fontSizePosition = positionForRowHeight(rowHeightAtOpening);
}

void PreferencesEditModel::tryFontSize(int position)
{
    // Out-of-range positions are clamped, so -1 gives 20 and 9 gives 40.
    fontSizePosition = juce::jlimit(0, (int) std::size(rowHeights) - 1, position);
    stored().setInt(PreferenceKeys::programListHeight, rowHeights[fontSizePosition]);
    PreferencesDataUpdater().applyListFonts();
}

void PreferencesEditModel::accept() const
{
    auto& preferences = stored();
    preferences.setBool(PreferenceKeys::warnBeforeWriting, warnBeforeWriting);
    preferences.setBool(PreferenceKeys::sendCurrentProgramEdits, sendCurrentProgramEdits);
    preferences.setBool(PreferenceKeys::addToCollection, addToCollection);
    preferences.setBool(PreferenceKeys::autoReceive, autoReceive);
    // Stored inverted: manual ports means auto-scan off.
    preferences.setBool(PreferenceKeys::midiPortAutoScan, !manualPorts);
    preferences.setString(PreferenceKeys::midiInPort, inPort);
    preferences.setString(PreferenceKeys::midiOutPort, outPort);
    // Writes the table height, so a stored 27 becomes 30 on OK even if the slider never moved.
    preferences.setInt(PreferenceKeys::programListHeight, rowHeights[fontSizePosition]);
    preferences.setString(PreferenceKeys::language, language);
}

void PreferencesEditModel::cancel() const
{
    // Restores the exact value found at opening, which need not be one of the table heights.
    stored().setInt(PreferenceKeys::programListHeight, rowHeightAtOpening);
    PreferencesDataUpdater().applyListFonts();
}
} // namespace solmira::preferences
