#pragma once

#include <juce_graphics/juce_graphics.h>

namespace solmira::ui
{
/** The palette: near-black lists, dark grey panels and menus, light grey and white text. Views ask
    their look and feel with these ids; DefaultLookAndFeel sets them. */
namespace SolmiraColours
{
enum Id
{
    listBackground = 0x40718000,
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
    listEditHighlight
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
inline constexpr juce::uint32 listInsertBarArgb = 0xff333333;
// The selected text while a name is edited in its row.
inline constexpr juce::uint32 listEditHighlightArgb = 0xff555555;
// The one colour of our own: the warm glow of the instrument's display.
inline constexpr juce::uint32 accentArgb = 0xffe8a33d;
} // namespace SolmiraColours
} // namespace solmira::ui
