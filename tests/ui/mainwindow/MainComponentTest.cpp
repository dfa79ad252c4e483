#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "localisation/CQTVResource.h"
#include "support/TestSettingsFolder.h"
#include "ui/lookandfeel/FontLibrary.h"
#include "ui/mainwindow/MainComponent.h"

#include <gtest/gtest.h>

namespace
{
using solmira_test::dispatchPendingMessages;

class MainComponentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CQTVResource::getInstance()->loadTable(CQTVResource::TableLanguage::english);
        ui::setUpFontLibrary();
        ui::registerFonts();
        x40718_data::DataCenter::getInstance()->initializeLibrary();
    }

    /** The component as it paints, at one pixel per point. */
    static juce::Image snapshot(juce::Component& component)
    {
        return component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f);
    }
};

TEST_F(MainComponentTest, HeaderAndTabsSitWhereTheWindowPutsThem)
{
    MainComponent main;
    dispatchPendingMessages();
    const auto image = snapshot(main);
    if (const auto folder = juce::SystemStats::getEnvironmentVariable("SOLMIRA_SCREENSHOT_DIR", {}); folder.isNotEmpty())
        {
        const auto file = juce::File(folder).getChildFile("main.png");
        file.deleteFile();
        juce::PNGImageFormat().writeImageToStream(image, *file.createOutputStream());
    }

    EXPECT_EQ(main.getHeader().getBounds(), juce::Rectangle<int>(0, 0, 870, 85));
    EXPECT_EQ(main.getTabs().getBounds(), juce::Rectangle<int>(0, 85, 870, 640));
    ASSERT_EQ(main.getTabs().getNumTabs(), 6);
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(main.getTabs().getTabNames()[i], MainComponent::pageNames[i]);
        EXPECT_GT(main.getTabs().getTabbedButtonBar().getTabButton(i)->getWidth(), 100) << "every tab shows its caption";
    }
}
} // namespace
