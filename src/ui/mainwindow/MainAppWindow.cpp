#include "ui/mainwindow/MainAppWindow.h"

#include "localisation/LocalisationTable.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "ui/lookandfeel/Artwork.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/mainwindow/MainComponent.h"
#include "ui/mainwindow/TooltipWindowManager.h"
#include "ui/menu/ApplicationMenuManager.h"

namespace solmira::ui
{
namespace
{
const juce::Colour windowBackground{SolmiraColours::listBackgroundArgb};
} // namespace

MainAppWindow::MainAppWindow()
    : juce::DocumentWindow(localisation::getLocalisedString("CommonApplicationName"), windowBackground,
                           juce::DocumentWindow::allButtons)
{
    setUsingNativeTitleBar(true);
    setLookAndFeel(&lookAndFeel);
    setContentOwned(new MainComponent(), true);
    restoreBounds();
    auto* menus = ApplicationMenuManager::getInstance();
    setMenuBar(menus);
    addKeyListener(menus->getCommandManager().getKeyMappings());

    updateTitle();
    setVisible(true);
    setResizable(true, false);
    setIcon(Artwork::getInstance()->get(Artwork::Picture::windowIcon));
    TooltipWindowManager::getInstance()->createTooltipWindow();

    application::DataEditStatus::getInstance()->addListener(this);
    application::LastSavedFileStatus::getInstance()->addListener(this);
}

MainAppWindow::~MainAppWindow()
{
    saveBounds();
    application::DataEditStatus::getInstance()->removeListener(this);
    application::LastSavedFileStatus::getInstance()->removeListener(this);
    if (auto* tooltips = TooltipWindowManager::getInstanceWithoutCreating())
        tooltips->deleteTooltipWindow();
    if (auto* menus = ApplicationMenuManager::getInstanceWithoutCreating())
        removeKeyListener(menus->getCommandManager().getKeyMappings());
    setMenuBar(nullptr);
    clearContentComponent();
    setLookAndFeel(nullptr);
}

MainComponent& MainAppWindow::getMainComponent()
{
    return *static_cast<MainComponent*>(getContentComponent());
}

juce::String MainAppWindow::buildTitle(const juce::String& filePath, bool modified)
{
    const auto filePart = filePath.isEmpty() ? localisation::getLocalisedString("CommonUntitledFileName")
                                             : juce::File::createFileWithoutCheckingPath(filePath).getFileName();
    const auto marker = modified ? localisation::getLocalisedString("CommonWindowTitleModified") : juce::String();
    return localisation::getLocalisedString("CommonApplicationName") + " - " + filePart + marker;
}

void MainAppWindow::updateTitle()
{
    setName(buildTitle(application::LastSavedFileStatus::getInstance()->getFile(),
                       application::DataEditStatus::getInstance()->isModified()));
}

void MainAppWindow::restoreBounds()
{
    using namespace preferences;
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
    using namespace preferences;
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
} // namespace solmira::ui
