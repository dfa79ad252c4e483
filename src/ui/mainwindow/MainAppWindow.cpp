#include "ui/mainwindow/MainAppWindow.h"

#include "localisation/CQTVResource.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"

namespace
{
const juce::Colour windowBackground{ 0xff111111 };
constexpr int contentWidth = 870;
constexpr int contentHeight = 640;
} // namespace

MainAppWindow::MainAppWindow()
    : juce::DocumentWindow(getLocalisedString("CommonApplicationName"), windowBackground, juce::DocumentWindow::allButtons)
{
    setUsingNativeTitleBar(true);
    auto content = std::make_unique<juce::Component>();
    content->setSize(contentWidth, contentHeight);
    setContentOwned(content.release(), true);
    restoreBounds();

    updateTitle();
    setResizable(true, false);
    setVisible(true);

    application::DataEditStatus::getInstance()->addListener(this);
    application::LastSavedFileStatus::getInstance()->addListener(this);
}

MainAppWindow::~MainAppWindow()
{
    saveBounds();
    application::DataEditStatus::getInstance()->removeListener(this);
    application::LastSavedFileStatus::getInstance()->removeListener(this);
}

juce::String MainAppWindow::buildTitle(const juce::String& filePath, bool modified)
{
    const auto filePart = filePath.isEmpty() ? getLocalisedString("CommonUntitledFileName")
                                             : juce::File::createFileWithoutCheckingPath(filePath).getFileName();
    const auto marker = modified ? getLocalisedString("CommonWindowTitleModified") : juce::String();
    return getLocalisedString("CommonApplicationName") + " - " + filePart + marker;
}

void MainAppWindow::updateTitle()
{
    setName(buildTitle(application::LastSavedFileStatus::getInstance()->getFile(),
                       application::DataEditStatus::getInstance()->isModified()));
}

void MainAppWindow::restoreBounds()
{
    using namespace x40718_preferences;
    auto* preferences = PreferencesData::getInstance();
    const auto x = preferences->getInt(PreferenceKeys::mainWindowPositionX, -1);
    const auto y = preferences->getInt(PreferenceKeys::mainWindowPositionY, -1);
    const auto height = preferences->getInt(PreferenceKeys::mainWindowHeight, getHeight());

    if (x < 0 || y < 0)
    {
        centreWithSize(getWidth(), height);
        rememberBounds();
        return;
    }

    setResizeLimits(fixedWidth, minimumHeight, fixedWidth, maximumHeight);
    setBounds(x, y, fixedWidth, juce::jlimit(minimumHeight, maximumHeight, height));
    rememberBounds();
}

void MainAppWindow::rememberBounds()
{
    lastBounds = getBounds();
}

void MainAppWindow::saveBounds() const
{
    using namespace x40718_preferences;
    auto* preferences = PreferencesData::getInstance();
    preferences->setInt(PreferenceKeys::mainWindowPositionX, lastBounds.getX());
    preferences->setInt(PreferenceKeys::mainWindowPositionY, lastBounds.getY());
    preferences->setInt(PreferenceKeys::mainWindowWidth, lastBounds.getWidth());
    preferences->setInt(PreferenceKeys::mainWindowHeight, lastBounds.getHeight());
}

void MainAppWindow::closeButtonPressed()
{
    juce::JUCEApplication::getInstance()->systemRequestedQuit();
}

void MainAppWindow::moved()
{
    juce::DocumentWindow::moved();
    rememberBounds();
}

void MainAppWindow::resized()
{
    juce::DocumentWindow::resized();
    rememberBounds();
}
