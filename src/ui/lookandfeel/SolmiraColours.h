#pragma once

#include <juce_graphics/juce_graphics.h>

namespace x40718_ui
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
    accent
};

inline constexpr juce::uint32 listBackgroundArgb = 0xff111111;
inline constexpr juce::uint32 panelBackgroundArgb = 0xff333333;
inline constexpr juce::uint32 menuBarBackgroundArgb = 0xff222222;
inline constexpr juce::uint32 textArgb = 0xffd3d3d3;
inline constexpr juce::uint32 brightTextArgb = 0xffffffff;
inline constexpr juce::uint32 displayBackgroundArgb = 0xff000000;
inline constexpr juce::uint32 tabBackgroundArgb = 0xff222222;
inline constexpr juce::uint32 mainBackgroundArgb = 0x80262626;
// The one colour of our own: the warm glow of the instrument's display.
inline constexpr juce::uint32 accentArgb = 0xffe8a33d;
} // namespace SolmiraColours
} // namespace x40718_ui
