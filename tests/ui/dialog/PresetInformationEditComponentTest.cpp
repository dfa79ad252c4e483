/*
 * Tests the modal preset information dialog. Each action is queued on the message loop before the
 * blocking edit call opens the dialog. When the queued action runs, it finds the dialog as the
 * currently modal window, types a new name and closes the window one way. Edit returns whether the
 * entries were confirmed, and the information changes only in that case. A component built without
 * a window checks that a blank data ID disables OK.
 */
#include "ui/dialog/PresetInformationEditComponent.h"
#include "support/EnglishInterface.h"
#include "support/Screenshot.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::test::dispatchPendingMessages;

class PresetInformationEditComponentTest : public testing::Test
{
protected:
    void SetUp() override { solmira::test::useEnglishInterface(); }
};

/** Runs the preset information dialog and does to it what act does once it is showing. */
bool runInformationDialog(solmira::data::PresetInformation& information,
                          std::function<void(solmira::ui::PresetInformationEditComponent&, juce::DialogWindow&)> act)
{
    // callAsync defers the lambda until edit below has entered its modal loop. Run directly, it
    // would find no modal component.
    juce::MessageManager::callAsync(
        [act]
        {
            auto* window = dynamic_cast<juce::DialogWindow*>(juce::Component::getCurrentlyModalComponent());
            // A failing ASSERT here fails the test and returns only from the queued lambda.
            ASSERT_NE(window, nullptr);
            auto* dialog = dynamic_cast<solmira::ui::PresetInformationEditComponent*>(window->getContentComponent());
            ASSERT_NE(dialog, nullptr);
            act(*dialog, *window);
        });
    // Blocks until the dialog closes and returns whether it was confirmed.
    return solmira::ui::PresetInformationEditComponent::edit("Preset Information", information);
}

TEST_F(PresetInformationEditComponentTest, OnlyOkOrReturnConfirmsTheEntries)
{
    solmira::data::PresetInformation information;
    information.dataID = "Mine";
    // The stored count is 0, yet the program count slider opens at 500, as the confirming run
    // checks.
    information.numOfProg = 0;
    const struct
    {
        const char* how;
        std::function<void(solmira::ui::PresetInformationEditComponent&, juce::DialogWindow&)> act;
    } closings[] = {
        {"Cancel", [](auto& dialog, auto&) { dialog.getCancelButton().triggerClick(); }},
        {"Escape while typing",
         [](auto& dialog, auto& window)
         {
             dialog.getNameEditor().grabKeyboardFocus();
             window.getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::escapeKey));
         }},
        {"close button", [](auto&, auto& window) { window.closeButtonPressed(); }},
    };
    // Every closing comes after the name is changed. A false result together with a still empty
    // name shows the change was dropped, not applied.
    for (const auto& closing : closings)
    {
        EXPECT_FALSE(runInformationDialog(information,
                                          [&](auto& dialog, auto& window)
                                          {
                                              dialog.getNameEditor().setText("Changed");
                                              closing.act(dialog, window);
                                          }))
            << closing.how;
        EXPECT_EQ(information.name, "") << closing.how;
    }

    // Return pressed while the name editor has focus must confirm, unlike Escape in the same
    // place.
    EXPECT_TRUE(runInformationDialog(information,
                                     [](auto& dialog, auto& window)
                                     {
                                         EXPECT_EQ(dialog.getProgramCountSlider().getValue(), 500.0);
                                         dialog.getNameEditor().setText("My Sounds");
                                         dialog.getVersionSlider().setValue(2.0);
                                         dialog.getProgramCountSlider().setValue(64.0);
                                         solmira::test::keepScreenshot(dialog, "preset-information");
                                         dialog.getNameEditor().grabKeyboardFocus();
                                         window.getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::returnKey));
                                     }));
    EXPECT_EQ(information.name, "My Sounds");
    EXPECT_EQ(information.version, 2);
    EXPECT_EQ(information.numOfProg, 64);

    // Built directly, with no window or modal loop, from the information confirmed above.
    solmira::ui::PresetInformationEditComponent withoutId(information);
    // Two spaces count as no data ID. The true argument sends the change notice, and the dispatch
    // delivers it before OK is checked.
    withoutId.getDataIdEditor().setText("  ", true);
    dispatchPendingMessages();
    EXPECT_FALSE(withoutId.getOkButton().isEnabled()) << "a preset needs a data ID";
}
} // namespace
