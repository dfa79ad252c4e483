#pragma once

#include "support/ChildProcess.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

namespace solmira::test
{
/** Where a window lies on the screen. */
struct ScreenArea
{
    int x, y, width, height;

    constexpr int getRight() const noexcept { return x + width; }
    constexpr int getBottom() const noexcept { return y + height; }
};

/** A window that the X server shows, as a user sees it: its title and where it lies. */
struct DesktopWindow
{
    juce::String id;
    juce::String title;
    ScreenArea bounds;
};

/** Whether the window is one that stays open beside the main window without holding it: the
    preset window and the debug window. */
inline bool isSideWindow(const DesktopWindow& window)
{
    return window.title == "Preset Data" || window.title == "Debug";
}

/** Whether the window is a popup menu (JUCE names its menus' windows "menu"). */
inline bool isMenu(const DesktopWindow& window)
{
    return window.title.isEmpty() || window.title == "menu";
}

/** The windows shown now, with an xdotool query that the X server answers (an empty list when
    xdotool failed three times). The root window and JUCE's hidden 1-pixel helper windows are left out. */
inline std::vector<DesktopWindow> listShownWindows()
{
    // A window that closes between the search and the look at its title fails the query.
    std::unique_ptr<ChildProcess> query;
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        query = std::make_unique<ChildProcess>(
            "/usr/bin/xdotool", std::vector<std::string>{"search", "--onlyvisible", "--name", "", "getwindowname", "%@",
                                                         "getwindowgeometry", "--shell", "%@"});
        if (query->waitForExit(10000) == 0)
            break;
        query.reset();
    }
    if (query == nullptr)
        return {};
    // All titles first, one a line, then the geometry of each in the same order.
    const auto lines = juce::StringArray::fromLines(juce::String(query->getOutput()));
    int firstGeometry = 0;
    while (firstGeometry < lines.size() && !lines[firstGeometry].startsWith("WINDOW="))
        ++firstGeometry;
    std::vector<DesktopWindow> shown;
    for (int i = firstGeometry, index = 0; i + 4 < lines.size(); i += 6, ++index)
    {
        const auto value = [&](int offset) { return lines[i + offset].fromFirstOccurrenceOf("=", false, false); };
        const DesktopWindow window{
            value(0),
            index < firstGeometry ? lines[index] : juce::String(),
            {value(1).getIntValue(), value(2).getIntValue(), value(3).getIntValue(), value(4).getIntValue()}};
        const auto isRoot = window.title.isEmpty() && window.bounds.x == 0 && window.bounds.y == 0;
        if (!isRoot && window.bounds.width > 2 && window.bounds.height > 2)
            shown.push_back(window);
    }
    return shown;
}
} // namespace solmira::test
