#pragma once

#include "base/Singleton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

namespace solmira::ui
{
/** The program's pictures, drawn in code at twice their drawn size so they stay sharp on
    high-density screens: the logo, the program display's frame, the column captions, the header
    buttons, the lower pane's background and the window icon. Each is drawn once, when first asked
    for. Message thread only.
*/
class Artwork : public base::Singleton<Artwork>, public juce::DeletedAtShutdown
{
public:
    enum class Picture
    {
        logo,           // 174 x 50
        displayFrame,   // 264 x 52, transparent where the display shows through
        programCaption, // 60 x 10
        userDataCaption,
        buttonNormal, // 80 x 24
        buttonPressed,
        backgroundTile, // 1080 x 700, drawn at its own size
        windowIcon,     // 128 x 128
        liveSetSlot,    // 84 x 40: a live set entry, at rest, under the pointer, as a drop target
        liveSetSlotHover,
        liveSetSlotTarget
    };

    Artwork();
    ~Artwork() override;

    const juce::Image& get(Picture picture);

    /** The picture drawn at exactly the given density (1 or 2 pixels per point), so that a view on a
        screen of that density copies it without resampling. */
    const juce::Image& getAtDensity(Picture picture, int density);

    /** The size the picture is drawn at, in logical pixels. */
    static juce::Rectangle<int> drawnSize(Picture picture);

    /** The about box's 2400 x 1600 picture, drawn anew each time: it is shown rarely and large, so
        it is not kept. */
    static juce::Image drawAboutPicture();

    /** The window icon drawn anew, square, pixels wide, for the desktop's icon theme. Needs neither
        a display nor the message thread (the build draws the theme's icons with it). */
    static juce::Image drawDesktopIcon(int pixels);

private:
    static juce::Image draw(Picture picture, float density);

    std::map<Picture, juce::Image> images;
    std::map<std::pair<Picture, int>, juce::Image> imagesAtDensity;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Artwork)
};
} // namespace solmira::ui
