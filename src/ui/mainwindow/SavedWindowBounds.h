#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace solmira::ui
{
/** A window's bounds kept in four preferences: read when the window is made, followed through
    every move and resize, written back when the window goes. Message thread only. */
class SavedWindowBounds
{
public:
    struct Keys
    {
        const char* x;
        const char* y;
        const char* width;
        const char* height;
    };

    explicit SavedWindowBounds(Keys keys);

    /** The stored bounds, with window's size where none is stored; nothing when no position was
        stored (the first start). */
    std::optional<juce::Rectangle<int>> read(const juce::Component& window) const;

    /** Where a window of size goes beside anchor: to its right when that fits on screen, else to
        its left, top edges aligned and kept on screen. */
    static juce::Rectangle<int> beside(juce::Rectangle<int> anchor, juce::Point<int> size, juce::Rectangle<int> screen);

    /** Follows the window as it is now; called from its moved() and resized(). The position kept
        is the frame's, which is where the window manager puts a window asked for a position: the
        client area's would move the window down by its title bar at every start. */
    void follow(const juce::Component& window);

    /** Writes the bounds last followed. */
    void write() const;

private:
    const Keys keys;
    juce::Rectangle<int> lastBounds;
};
} // namespace solmira::ui
