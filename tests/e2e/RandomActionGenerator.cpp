/*
 * Builds random user actions for the librarian's main window. next draws a kind from the weighted
 * kinds table, and that kind's member builds a RandomAction: a log description plus a closure that
 * performs the action through xdotool. Every random draw happens while the action is built, before
 * its closure runs, so the sequence of actions depends only on the seed. The fixed coordinates
 * assume the window's layout. Menu and side-window actions find their target window only when
 * performed, placing the click by fractions drawn in advance.
 */
#include "RandomActionGenerator.h"

#include "DesktopWindows.h"
#include "LibrarianWindowFixture.h"

namespace solmira::test
{
namespace
{
// Where the main window shows its controls (940 by 640 at the top left of the screen).
constexpr int listRows = 10;
// Row 0 lies at y 206 and each further row 25 pixels lower, so row 9 is at 431.
constexpr int firstRowY = 206;
constexpr int rowHeight = 25;
// Index 0 is the row's number, index 1 its name cell (a double-click there starts an edit), index
// 2 its category.
constexpr int listColumnsX[] = {17, 90, 260, 350, 405, 480, 560, 645, 755, 835, 928};
constexpr int tabsX[] = {78, 235, 392, 549, 706, 863};
constexpr int tabsY = 120;
constexpr Spot headerButtons[] = {{588, 50}, {588, 75}, {680, 50}, {680, 75}, {800, 50}, {800, 75}, {380, 62}};
// Four rows of live sets with eight slots each; a slot's x is 126 plus 97 per slot, so slot 7 is
// at 805.
constexpr int liveSetsY[] = {467, 515, 563, 611};
constexpr int firstLiveSetX = 126;
constexpr int liveSetStep = 97;
constexpr int liveSetSlots = 8;
// File twice: most of the file choosers open from there.
constexpr Spot menuTitles[] = {{20, 10}, {20, 10}, {60, 10}, {120, 10}, {185, 10}};
// The MICROTUNING page: its buttons, then its cent boxes.
constexpr Spot microtuningControls[] = {
    {228, 187}, {321, 187}, {414, 187}, {507, 187}, {600, 187}, {694, 187}, {228, 251}, {321, 251},
    {414, 251}, {507, 251}, {600, 251}, {694, 251}, {694, 310}, {694, 345}, {694, 433}, {694, 472},
    {246, 352}, {324, 352}, {438, 352}, {509, 352}, {580, 352}, {221, 432}, {285, 432}, {349, 432},
    {413, 432}, {477, 432}, {541, 432}, {605, 432}, {300, 507}, {426, 507}, {560, 507}};
// The region that clickMicrotuning samples freely, one click in three.
constexpr ScreenArea microtuningArea{188, 160, 546, 420};
constexpr ScreenArea window{0, 0, 940, 640};

// Drawn uniformly by pressShortcut and sent to whichever window has the keyboard, so they may open
// dialogs or choosers.
const char* const shortcuts[] = {"ctrl+z", "ctrl+y", "ctrl+shift+z", "ctrl+c",       "ctrl+v", "ctrl+x",
                                 "ctrl+k", "Delete", "ctrl+s",       "ctrl+shift+s", "ctrl+o", "ctrl+n",
                                 "ctrl+l", "ctrl+t", "ctrl+p",       "ctrl+comma",   "ctrl+a", "BackSpace"};
const char* const navigationKeys[] = {"Return",     "Escape",   "Up",      "Down",     "Left",  "Right",
                                      "Tab",        "space",    "Home",    "End",      "Prior", "Next",
                                      "shift+Down", "shift+Up", "ctrl+Up", "ctrl+Down"};
// Shared by name edits and free typing: blanks, numbers, signs and an over-long name probe how
// fields take odd input.
const char* const words[] = {
    "Pad", "Bass", "Lead",   "x", "Keys 2", "-12.5", "0", "999", "   ", "Ton", "A very long program name indeed",
    "7",   "+3",   "abc def"};

// Example: row 3 gives 206 + 3 * 25 = 281.
int rowY(int row)
{
    return firstRowY + row * rowHeight;
}

// set picks the row of live sets, slot the column; set 2, slot 3 gives (417, 563).
Spot liveSetSlot(int set, int slot)
{
    return {firstLiveSetX + slot * liveSetStep, liveSetsY[set]};
}

juce::String describe(const char* what, Spot at)
{
    return juce::String(what) + " at " + juce::String(at.x) + "," + juce::String(at.y);
}

// The closure captures the spot and count by value, since it runs after this call has returned.
RandomAction clickAt(const char* what, Spot at, int clicks = 1)
{
    return {describe(what, at) + (clicks > 1 ? " (double)" : ""), [at, clicks] { click(at, clicks); }};
}

RandomAction dragAction(const char* what, Spot from, Spot to)
{
    return {describe(what, from) + " to " + juce::String(to.x) + "," + juce::String(to.y),
            [from, to] { drag(from, to); }};
}
} // namespace

// The weights sum to 111, so a list-cell click comes about 18 times in 111 and a side-window click
// 4 times.
const RandomActionGenerator::Kind RandomActionGenerator::kinds[] = {
    {"list cell", 18, &RandomActionGenerator::clickListCell},
    {"name edit", 6, &RandomActionGenerator::editName},
    {"tab", 6, &RandomActionGenerator::clickTab},
    {"header button", 5, &RandomActionGenerator::clickHeaderButton},
    {"live set", 6, &RandomActionGenerator::clickLiveSet},
    {"microtuning", 8, &RandomActionGenerator::clickMicrotuning},
    {"cent drag", 3, &RandomActionGenerator::dragCentValue},
    {"anywhere", 6, &RandomActionGenerator::clickAnywhere},
    {"drag", 12, &RandomActionGenerator::dragBetweenListAndLiveSets},
    {"shortcut", 12, &RandomActionGenerator::pressShortcut},
    {"key", 8, &RandomActionGenerator::pressNavigationKey},
    {"text", 3, &RandomActionGenerator::typeText},
    {"menu", 14, &RandomActionGenerator::chooseMenuItem},
    {"side window", 4, &RandomActionGenerator::clickSideWindow},
};

// Sums the weights, draws one number below the sum, then walks the table subtracting each weight
// until the draw falls inside one.
RandomAction RandomActionGenerator::next()
{
    int total = 0;
    for (const auto& kind : kinds)
        total += kind.weight;
    auto drawn = between(0, total - 1);
    for (const auto& kind : kinds)
    {
        // Example: a draw of 20 passes list cell (20 - 18 = 2), then falls inside name edit's 6.
        if (drawn < kind.weight)
            return (this->*kind.make)();
        drawn -= kind.weight;
    }
    // Only reached if the walk passes every kind, which a draw below the total rules out.
    return clickAnywhere();
}

RandomAction RandomActionGenerator::clickListCell()
{
    const Spot at{oneOf(listColumnsX), rowY(between(0, listRows - 1))};
    return clickAt(between(0, 4) == 0 ? "double-click list cell" : "click list cell", at, between(0, 4) == 0 ? 2 : 1);
}

RandomAction RandomActionGenerator::editName()
{
    // Always the name column, so the double-click below starts an edit rather than selecting.
    const Spot at{listColumnsX[1], rowY(between(0, listRows - 1))};
    const auto text = randomText();
    // One edit in three is abandoned with Escape instead of committed.
    const auto ending = between(0, 2) == 0 ? "Escape" : "Return";
    return {describe("edit name", at) + " typing \"" + text + "\" then " + ending, [at, text, ending]
            {
                click(at, 2);
                // Waits for the editor to open; ctrl+a then selects the old name so the typed text
                // replaces it.
                juce::Thread::sleep(400);
                key("ctrl+a");
                xdotool({"type", "--delay", "20", text.toStdString()});
                key(ending);
            }};
}

RandomAction RandomActionGenerator::clickTab()
{
    return clickAt("tab", {oneOf(tabsX), tabsY});
}

RandomAction RandomActionGenerator::clickHeaderButton()
{
    return clickAt("header button", oneOf(headerButtons));
}

RandomAction RandomActionGenerator::clickLiveSet()
{
    return clickAt("live set slot", liveSetSlot(between(0, 3), between(0, liveSetSlots - 1)),
                   between(0, 3) == 0 ? 2 : 1);
}

RandomAction RandomActionGenerator::clickMicrotuning()
{
    // One time in three, a random point of the page instead of a known control.
    if (between(0, 2) == 0)
        return clickAt("microtuning area", {between(microtuningArea.x, microtuningArea.getRight()),
                                            between(microtuningArea.y, microtuningArea.getBottom())});
    return clickAt("microtuning control", oneOf(microtuningControls), between(0, 5) == 0 ? 2 : 1);
}

RandomAction RandomActionGenerator::dragCentValue()
{
    // Indices 16 to 27 are the twelve entries after the buttons; the drag goes mostly up or down,
    // up to 80 pixels.
    const auto from = microtuningControls[between(16, 27)];
    return dragAction("cent drag", from, {from.x + between(-10, 10), from.y + between(-80, 80)});
}

RandomAction RandomActionGenerator::clickAnywhere()
{
    // The minus one keeps the click inside the 940 by 640 window.
    const Spot at{between(window.x, window.getRight() - 1), between(window.y, window.getBottom() - 1)};
    return clickAt("click anywhere", at, between(0, 5) == 0 ? 2 : 1);
}

RandomAction RandomActionGenerator::dragBetweenListAndLiveSets()
{
    // By the row's number or its category: the name cell would start an edit.
    const Spot row{between(0, 1) == 0 ? listColumnsX[0] : listColumnsX[2], rowY(between(0, listRows - 1))};
    // Drawn before the switch, so every branch consumes the same leading draws.
    const auto slot = liveSetSlot(between(0, 3), between(0, liveSetSlots - 1));
    switch (between(0, 3))
    {
    case 0:
        // The drop lands 9 pixels above row n's y, between rows; n may be 10, which reaches past
        // the last row.
        return dragAction("drag list row", row, {row.x, rowY(between(0, listRows)) - rowHeight / 2 + 3});
    case 1:
        return dragAction("drag live set slot", slot, liveSetSlot(between(0, 3), between(0, liveSetSlots - 1)));
    case 2:
        return dragAction("drag live set slot to list", slot, row);
    default:
        return dragAction("drag list row to live set", row, slot);
    }
}

RandomAction RandomActionGenerator::pressShortcut()
{
    const std::string keys = oneOf(shortcuts);
    return {"shortcut " + juce::String(keys), [keys] { key(keys); }};
}

RandomAction RandomActionGenerator::pressNavigationKey()
{
    const std::string keys = oneOf(navigationKeys);
    return {"key " + juce::String(keys), [keys] { key(keys); }};
}

RandomAction RandomActionGenerator::typeText()
{
    const auto text = randomText();
    return {"type \"" + text + "\"", [text] { xdotool({"type", "--delay", "20", text.toStdString()}); }};
}

RandomAction RandomActionGenerator::chooseMenuItem()
{
    const auto title = oneOf(menuTitles);
    // Where in the menu's height the item lies: the menu's own size is known only once it shows.
    const auto fraction = between(2, 98) / 100.0;
    // One menu in eight is opened and dismissed without choosing.
    const auto escape = between(0, 7) == 0;
    return {describe("menu", title) +
                (escape ? " then Escape" : " item at " + juce::String(fraction, 2) + " of its height"),
            [title, fraction, escape]
            {
                click(title);
                juce::Thread::sleep(400);
                if (escape)
                {
                    key("Escape");
                    return;
                }
                // A shown menu whose top lies just below the menu bar (y 1 to 39) is taken as the
                // one just opened; if none is found nothing is clicked.
                for (const auto& shown : listShownWindows())
                    if (isMenu(shown) && shown.bounds.y > 0 && shown.bounds.y < 40)
                    {
                        // A third of the way across, clear of the menu's right edge.
                        click({shown.bounds.x + shown.bounds.width / 3,
                               shown.bounds.y + static_cast<int>(shown.bounds.height * fraction)});
                        return;
                    }
            }};
}

RandomAction RandomActionGenerator::clickSideWindow()
{
    // Where in the window: its size is known only once it shows.
    const auto across = between(2, 98) / 100.0;
    const auto down = between(2, 98) / 100.0;
    const auto clicks = between(0, 3) == 0 ? 2 : 1;
    return {"side window at " + juce::String(across, 2) + "," + juce::String(down, 2) + " of its size" +
                (clicks > 1 ? " (double)" : ""),
            [across, down, clicks]
            {
                // Clicks the first side window found; when none shows, the action does nothing.
                for (const auto& shown : listShownWindows())
                    if (isSideWindow(shown))
                    {
                        click({shown.bounds.x + static_cast<int>(shown.bounds.width * across),
                               shown.bounds.y + static_cast<int>(shown.bounds.height * down)},
                              clicks);
                        return;
                    }
            }};
}

// Every text comes from the fixed words table, so typed input stays the same for a given seed.
juce::String RandomActionGenerator::randomText()
{
    return oneOf(words);
}
} // namespace solmira::test
