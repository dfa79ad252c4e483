#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The palette: near-black lists, dark grey panels and menus, light grey and white text, and the
    warm accent of the instrument's display. Views ask their look and feel with these ids; every look
    and feel of ours sets the whole palette with applyPalette(). */
namespace SolmiraColours
{
/** The base sits apart from the framework's own colour id ranges, so no id can shadow one of them.
    Nothing stores these numbers; they only name colours while the program runs. */
enum Id
{
    listBackground = 0x5a010000,
    panelBackground,
    menuBarBackground,
    text,
    brightText,
    displayBackground,
    tabBackground,
    mainBackground,
    accent,
    listRowText,
    listSelectedRow,
    listDropTarget,
    listInsertBar,
    listEditHighlight,
    listTableBackground,
    presetWindowBackground,
    presetTreeLines,
    dialogWindowBackground,
    dialogOutline,
    dialogDimText,
    dialogButton,
    dialogSecondaryButton,
    dialogButtonOn,
    alertTextHighlight,
    aboutBackground,
    debugWindowBackground,
    buttonHoverOverlay,
    tuningPageBackground,
    tuningPanelTop,
    tuningPanelBottom,
    tuningPanelOutline,
    tuningCaption,
    noteBoxOnWhiteKey,
    noteBoxOnBlackKey,
    noteTextOnWhiteKey,
    noteTextOnBlackKey,
    noteBoxOutline,
    noteBoxHighlight,
    whiteKeyTop,
    whiteKeyBottom,
    blackKeyTop,
    blackKeyBottom,
    octaveBoxShown,
    octaveBoxHidden,
    octaveNumberDim,
    octaveBoxShade,
    plotBackground,
    plotCentreLine,
    plotScale,
    lampMissing,
    lampOff,
    compareDifferenceRow
};

inline constexpr juce::uint32 listBackgroundArgb = 0xff111111;
inline constexpr juce::uint32 panelBackgroundArgb = 0xff333333;
inline constexpr juce::uint32 menuBarBackgroundArgb = 0xff222222;
inline constexpr juce::uint32 textArgb = 0xffd3d3d3;
inline constexpr juce::uint32 brightTextArgb = 0xffffffff;
inline constexpr juce::uint32 displayBackgroundArgb = 0xff000000;
inline constexpr juce::uint32 tabBackgroundArgb = 0xff222222;
inline constexpr juce::uint32 mainBackgroundArgb = 0x80262626;
// The lists: dimmer text in unselected rows, a translucent wash over selected ones, and the two
// drag feedback colours (the row a copy lands on, the bar where an insert goes).
inline constexpr juce::uint32 listRowTextArgb = 0xff808080;
inline constexpr juce::uint32 listSelectedRowArgb = 0x44aaaaaa;
inline constexpr juce::uint32 listDropTargetArgb = 0xdd333333;
// The selected text while a name is edited in its row.
inline constexpr juce::uint32 listEditHighlightArgb = 0xff555555;
// The one colour of our own: the warm glow of the instrument's display.
inline constexpr juce::uint32 accentArgb = 0xffe8a33d;
// The bar where a dragged row would go stands out from the dark rows in the accent.
inline constexpr juce::uint32 listInsertBarArgb = accentArgb;

/** Every id with its colour (ARGB). */
inline constexpr struct
{
    Id id;
    juce::uint32 argb;
} palette[] = {
    {listBackground, listBackgroundArgb},
    {panelBackground, panelBackgroundArgb},
    {menuBarBackground, menuBarBackgroundArgb},
    {text, textArgb},
    {brightText, brightTextArgb},
    {displayBackground, displayBackgroundArgb},
    {tabBackground, tabBackgroundArgb},
    {mainBackground, mainBackgroundArgb},
    {accent, accentArgb},
    {listRowText, listRowTextArgb},
    {listSelectedRow, listSelectedRowArgb},
    {listDropTarget, listDropTargetArgb},
    {listInsertBar, listInsertBarArgb},
    {listEditHighlight, listEditHighlightArgb},
    {listTableBackground, 0xff000000},
    {presetWindowBackground, 0xffffffff},
    {presetTreeLines, 0x80ffffff},
    // The small dialogs: the frame the content covers, the outline of fields and groups, and the
    // translucent buttons (the second choice of an alert darker than the first).
    {dialogWindowBackground, 0xffffffff},
    {dialogOutline, 0xff666666},
    {dialogDimText, 0xff808080},
    {dialogButton, 0x49666666},
    {dialogSecondaryButton, 0x49333333},
    {dialogButtonOn, 0x69999999},
    {alertTextHighlight, 0x40ffffff},
    {aboutBackground, 0xff000000},
    {debugWindowBackground, 0xff1a1a1a},
    // The faint lift of a picture button under the mouse.
    {buttonHoverOverlay, 0x0affffff},
    // The tuning page: a panel in warm near-black behind the slots and the keyboard.
    {tuningPageBackground, 0xff0c0c0c},
    {tuningPanelTop, 0xff1f1e1c},
    {tuningPanelBottom, 0xff121212},
    {tuningPanelOutline, 0x18ffffff},
    {tuningCaption, 0x99ffffff},
    {noteBoxOnWhiteKey, 0xfff4f1ea},
    {noteBoxOnBlackKey, 0xff2b2b2b},
    {noteTextOnWhiteKey, 0xff000000},
    {noteTextOnBlackKey, 0xffffffff},
    {noteBoxOutline, 0xff8a8a8a},
    {noteBoxHighlight, 0x66e8a33d},
    {whiteKeyTop, 0xffe9e6df},
    {whiteKeyBottom, 0xffc9c5bc},
    {blackKeyTop, 0xff3a3a3a},
    {blackKeyBottom, 0xff101010},
    {octaveBoxShown, 0xff2c2a27},
    {octaveBoxHidden, 0xff1a1a1a},
    {octaveNumberDim, 0x80ffffff},
    {octaveBoxShade, 0x60000000},
    {plotBackground, 0xff161616},
    {plotCentreLine, 0x30ffffff},
    {plotScale, 0x80ffffff},
    // The header's lamps: lit in the accent, red while the instrument is missing, dark when off.
    {lampMissing, 0xffd8453b},
    {lampOff, 0x40e8a33d},
    // A row of the compare window whose programs differ: a faint wash of the accent.
    {compareDifferenceRow, 0x2ee8a33d},
};

/** The colour of id in the application's default look, for what is coloured before it has a
    component to ask (a window's frame while the window is being built). Message thread only. */
inline juce::Colour defaultColour(Id id)
{
    return juce::LookAndFeel::getDefaultLookAndFeel().findColour(id);
}

/** Sets every colour of the palette on look. */
inline void applyPalette(juce::LookAndFeel& look)
{
    for (const auto& entry : palette)
        look.setColour(entry.id, juce::Colour(entry.argb));
}
} // namespace SolmiraColours
} // namespace solmira::ui
