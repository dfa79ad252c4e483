/*
 * Checks the main component by painting it into an image and probing pixels against palette
 * colours. It also checks the layout: an 85-pixel header above a six-tab area, 870 wide and 640
 * high. A header built alone shows the current program from the library or a preset, and a dashed
 * line when none is chosen. A last test checks that changing tab makes the list's selected program
 * current again after a preset took over. SetUp switches to English and refills the library before
 * each test.
 */
#include "ui/mainwindow/MainComponent.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "support/EnglishInterface.h"
#include "support/Screenshot.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::test::dispatchPendingMessages;

class MainComponentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        solmira::test::useEnglishInterface();
        solmira::data::DataCenter::getInstance()->initializeLibrary();
    }

    /** The component as it paints, at one pixel per point. */
    static juce::Image snapshot(juce::Component& component)
    {
        // A scale of 1.0 makes image pixels match component coordinates, and true includes the
        // child components.
        return component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f);
    }
};

/** The colour at a point, to compare with the palette within a little tolerance. */
::testing::AssertionResult isNear(const juce::Image& image, int x, int y, juce::uint32 expected, int tolerance = 6)
{
    const auto actual = image.getPixelAt(x, y);
    const juce::Colour wanted(expected);
    // Sums the absolute red, green and blue differences and ignores alpha. With the default
    // tolerance of 6, a pixel off by 2 in each channel still matches.
    const auto distance = std::abs(actual.getRed() - wanted.getRed()) +
                          std::abs(actual.getGreen() - wanted.getGreen()) +
                          std::abs(actual.getBlue() - wanted.getBlue());
    if (distance <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << actual.toDisplayString(false)
                                         << ", not " << wanted.toDisplayString(false);
}

TEST_F(MainComponentTest, HeaderAndTabsSitWhereTheWindowPutsThem)
{
    solmira::ui::MainComponent main;
    dispatchPendingMessages();
    const auto image = snapshot(main);
    solmira::test::keepImage(image, "main");

    // 85 is the header height. The list probe's y adds up to 85 + 30 + 28 + 75 + 5 = 223, five
    // pixels into row 4 when rows are 25 high.
    const struct
    {
        const char* what;
        int x;
        int y;
        juce::uint32 colour;
    } probes[] = {
        {"header ground", 5, 5, 0xff111111},
        {"header ground between the buttons", 634, 30, 0xff111111},
        {"program display, left of its text", 290, 58, 0xff000000},
        {"the front tab's mark", 20, 85 + 28, 0xffe8a33d},
        {"the program list's ground, between two cells of row 4", 375, 85 + 30 + 28 + 25 * 3 + 5, 0xff000000},
    };
    for (const auto& probe : probes)
        EXPECT_TRUE(isNear(image, probe.x, probe.y, probe.colour)) << probe.what;
    // A brightness above 0.12 is taken as a lit button, and below it as an unlit one.
    for (const auto& button : {juce::Point<int>(644, 29), juce::Point<int>(765, 55)})
        EXPECT_GT(image.getPixelAt(button.x, button.y).getBrightness(), 0.12f) << "a button at " << button.toString();
    EXPECT_LT(image.getPixelAt(552, 29).getBrightness(), 0.12f) << "SEND is off: no program is selected yet";

    EXPECT_EQ(main.getHeader().getBounds(), juce::Rectangle<int>(0, 0, 870, 85));
    EXPECT_EQ(main.getTabs().getBounds(), juce::Rectangle<int>(0, 85, 870, 640));
    // ASSERT stops the test here, because the loop below indexes six tabs.
    ASSERT_EQ(main.getTabs().getNumTabs(), 6);
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(main.getTabs().getTabNames()[i], solmira::ui::MainComponent::pageNames[i]);
        EXPECT_GT(main.getTabs().getTabbedButtonBar().getTabButton(i)->getWidth(), 100)
            << "every tab shows its caption";
    }
}
} // namespace

namespace
{
TEST_F(MainComponentTest, TheDisplayShowsTheCurrentProgramFromTheLibraryOrAPreset)
{
    // Library index 41 is displayed as 042 and preset program 6 as 007, so the display counts from
    // one.
    auto* dataCenter = solmira::data::DataCenter::getInstance();
    dataCenter->program(41).setName("Deep Bass");
    auto preset = std::make_unique<solmira::data::PresetData>();
    preset->program(6).setName("Glass Bell");
    // Leaves exactly one preset, so it has index 0 for selectPresetProgram.
    dataCenter->getPresets().clear();
    dataCenter->getPresets().add(*preset);

    // A header on its own, with no main component, follows the current program by itself.
    solmira::ui::HeaderComponent header({});
    auto* current = solmira::data::CurrentProgramData::getInstance();
    const struct
    {
        std::function<void()> select;
        const char* line1;
        const char* line2;
    } cases[] = {
        {[&] { current->selectLibraryProgram(41); }, "Prog 042", "Deep Bass"},
        {[&] { current->selectPresetProgram(0, 6); }, "Preset 007", "Glass Bell"},
        {[&] { current->clear(); }, "Prog ---", "------------"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line1);
        c.select();
        // The current program's change notice arrives by message, so the display is read only
        // after dispatching.
        dispatchPendingMessages();
        EXPECT_EQ(header.getDisplay().getSlotLine(), c.line1);
        // The name line is padded with trailing spaces, so it is trimmed before comparing.
        EXPECT_EQ(header.getDisplay().getNameLine().trimEnd(), c.line2);
    }
    // Puts the shared current program and presets back for later tests.
    current->selectLibraryProgram(0);
    dataCenter->getPresets().clear();
}
} // namespace

namespace
{
TEST_F(MainComponentTest, ATabChangeMakesTheSelectedProgramCurrentAgain)
{
    solmira::ui::MainComponent main;
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({5});
    dispatchPendingMessages();
    auto* current = solmira::data::CurrentProgramData::getInstance();
    current->selectPresetProgram(0, 1); // as the preset window does; the list's selection empties
    // The selection is set again because the preset choice emptied it. Setting it does not switch
    // the current program back, as the ASSERT confirms.
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({5});
    dispatchPendingMessages();
    ASSERT_EQ(current->getSource(), solmira::data::CurrentProgramData::sourcePreset);

    // Index 5 is the last of the six tabs.
    main.getTabs().setCurrentTabIndex(5);
    dispatchPendingMessages();
    EXPECT_EQ(current->getSource(), solmira::data::CurrentProgramData::sourceLibrary);
    EXPECT_EQ(current->getProgramIndex(), 5);
    // The tab change leaves the selection as it was.
    EXPECT_EQ(solmira::data::SelectedProgramStatus::getInstance()->getSelection(), (std::vector<int>{5}));

    // Restores selection and current program to index 0 for later tests.
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({0});
    current->selectLibraryProgram(0);
    dispatchPendingMessages();
}
} // namespace
