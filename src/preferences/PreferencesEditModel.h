#pragma once

#include <juce_core/juce_core.h>

namespace solmira::preferences
{
/** What the preferences dialog edits, apart from its controls: read from the preferences when the
    dialog opens, written back on OK. The list font size is tried out live while the slider moves,
    and Cancel puts the size back. Message thread only.
*/
class PreferencesEditModel
{
public:
    /** The row heights the font size slider offers, position 0 to 4. */
    static constexpr int rowHeights[] = {20, 25, 30, 35, 40};

    /** The first position whose height is at least rowHeight; the last when none is. */
    static int positionForRowHeight(int rowHeight) noexcept;

    /** Reads the stored values and remembers the row height to put back on Cancel. */
    PreferencesEditModel();

    bool manualPorts = false;
    juce::String inPort;
    juce::String outPort;
    bool autoReceive = true;
    bool warnBeforeWriting = true;
    bool sendCurrentProgramEdits = true;
    bool addToCollection = true;
    int fontSizePosition = 1;
    /** One of localisation::LanguageChoice; takes effect at the next start. */
    juce::String language;

    /** Stores the row height of position and resizes the lists' fonts at once. */
    void tryFontSize(int position);
    /** Manual ports with an input or an output not chosen: nothing would reach the instrument. */
    bool lacksAPort() const noexcept { return manualPorts && (inPort.isEmpty() || outPort.isEmpty()); }

    /** Writes every value; the dialog then ends with OK. */
    void accept() const;
    /** Puts back the row height found at opening and tells the lists. */
    void cancel() const;

private:
    int rowHeightAtOpening = 25;
};
} // namespace solmira::preferences
