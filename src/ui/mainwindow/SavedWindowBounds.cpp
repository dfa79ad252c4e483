/*
 * Reads, follows and writes a window's bounds through the preferences, under the four keys given
 * at construction.
 */
#include "ui/mainwindow/SavedWindowBounds.h"

#include "preferences/PreferencesData.h"

namespace solmira::ui
{
SavedWindowBounds::SavedWindowBounds(Keys windowKeys)
    : keys(windowKeys)
{
}

std::optional<juce::Rectangle<int>> SavedWindowBounds::read(const juce::Component& window) const
{
    const auto* preferences = preferences::PreferencesData::getInstance();
    const auto x = preferences->getInt(keys.x, -1);
    const auto y = preferences->getInt(keys.y, -1);
    // A missing position reads as -1, and a negative stored coordinate is treated the same as a
    // missing one.
    if (x < 0 || y < 0)
        return std::nullopt;
    return juce::Rectangle<int>(x, y, preferences->getInt(keys.width, window.getWidth()),
                                preferences->getInt(keys.height, window.getHeight()));
}

juce::Rectangle<int> SavedWindowBounds::beside(juce::Rectangle<int> anchor, juce::Point<int> size,
                                               juce::Rectangle<int> screen)
{
    // Example: anchor (100, 50, 400 x 300) and size 300 x 200. On a 1000-wide screen 500 + 300
    // fits, so x is 500. On a 700-wide screen x is max(0, 100 - 300) = 0.
    const auto fitsRight = anchor.getRight() + size.x <= screen.getRight();
    const auto x = fitsRight ? anchor.getRight() : juce::jmax(screen.getX(), anchor.getX() - size.x);
    return juce::Rectangle<int>(x, anchor.getY(), size.x, size.y).constrainedWithin(screen);
}

void SavedWindowBounds::follow(const juce::Component& window)
{
    lastBounds = window.getBounds();
    // Moving by the frame's left and top edges turns the client area's corner into the frame's
    // outer corner.
    if (const auto* peer = window.getPeer())
        if (const auto frame = peer->getFrameSizeIfPresent())
            lastBounds.translate(-frame->getLeft(), -frame->getTop());
}

void SavedWindowBounds::write() const
{
    auto* preferences = preferences::PreferencesData::getInstance();
    preferences->setInt(keys.x, lastBounds.getX());
    preferences->setInt(keys.y, lastBounds.getY());
    preferences->setInt(keys.width, lastBounds.getWidth());
    preferences->setInt(keys.height, lastBounds.getHeight());
}
} // namespace solmira::ui
