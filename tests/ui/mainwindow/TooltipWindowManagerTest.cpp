/*
 * Checks that the tooltip manager keeps a tooltip window only while a synthetic mouse is over a
 * component that has a tip. A desktop window holding one button with a tip and one without is
 * watched while the mouse walks a fixed path across it. After deleteTooltipWindow, further moves
 * must create nothing.
 */
#include "ui/mainwindow/TooltipWindowManager.h"
#include "support/SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
// The JUCE tooltip window polls the mouse for as long as it exists, so it must exist only while the
// mouse is on a component that has a tip.
TEST(TooltipWindowManagerTest, TooltipWindowExistsOnlyWhileTheMouseIsOnAComponentWithATip)
{
    juce::Component window;
    juce::TextButton withTip("with tip");
    juce::TextButton withoutTip("without tip");
    withTip.setTooltip("Sends the program");
    window.setBounds(0, 0, 300, 100);
    withTip.setBounds(10, 10, 100, 50);
    withoutTip.setBounds(150, 10, 100, 50);
    window.addAndMakeVisible(withTip);
    window.addAndMakeVisible(withoutTip);
    // Put on the desktop so it has a peer that receives the synthetic mouse moves.
    window.addToDesktop(juce::ComponentPeer::windowAppearsOnTaskbar);
    window.setVisible(true);

    solmira::ui::TooltipWindowManager manager;
    // Must run before the mouse moves, or no move is watched.
    manager.createTooltipWindow(window);
    solmira::test::SyntheticMouse mouse(window);
    const struct
    {
        juce::Point<int> at;
        bool expected;
        const char* where;
    } steps[] = {
        {{200, 90}, false, "on the window's background"},  {{50, 30}, true, "on the button with a tip"},
        {{200, 30}, false, "on the button without a tip"}, {{60, 40}, true, "back on the button with a tip"},
        {{-50, -50}, false, "outside the window"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.where);
        // Each move is checked at once, so creating and removing the window must not wait for the
        // message loop.
        mouse.moveTo(step.at);
        EXPECT_EQ(manager.hasTooltipWindow(), step.expected);
    }

    mouse.moveTo({50, 30});
    // Deleted while the mouse is still on the button with a tip.
    manager.deleteTooltipWindow();
    EXPECT_FALSE(manager.hasTooltipWindow());
    mouse.moveTo({60, 30});
    EXPECT_FALSE(manager.hasTooltipWindow()) << "a window no longer watched makes no tooltip window";
}
} // namespace
