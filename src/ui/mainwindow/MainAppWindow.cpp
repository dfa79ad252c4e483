/*
 * Builds the main document window. It owns the main component, attaches the application menu bar
 * and its key mappings, and keeps its title in step with the last saved file and the edit status
 * through listeners. Bounds are restored at start with a fixed width and a clamped height, and
 * every move or resize passes them to savedBounds. The destructor writes them out, then detaches
 * what the constructor attached. Closing the window asks the application to quit.
 */
#include "ui/mainwindow/MainAppWindow.h"

#include "localisation/LocalisationTable.h"
#include "ui/lookandfeel/Artwork.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/mainwindow/MainComponent.h"
#include "ui/mainwindow/TooltipWindowManager.h"
#include "ui/menu/ApplicationMenuManager.h"

namespace solmira::ui
{
MainAppWindow::MainAppWindow()
    : juce::DocumentWindow(localisation::getLocalisedString("CommonApplicationName"),
                           SolmiraColours::defaultColour(SolmiraColours::listBackground),
                           juce::DocumentWindow::allButtons)
{
    setUsingNativeTitleBar(true);
    setLookAndFeel(&lookAndFeel);
    // With true, the window takes the content's size, so when nothing is stored restoreBounds
    // starts from the content's height.
    setContentOwned(new MainComponent(), true);
    restoreBounds();
    auto* menus = ApplicationMenuManager::getInstance();
    setMenuBar(menus);
    addKeyListener(menus->getCommandManager().getKeyMappings());

    updateTitle();
    setVisible(true);
    setResizable(true, false);
    setIcon(Artwork::getInstance()->get(Artwork::Picture::windowIcon));
    TooltipWindowManager::getInstance()->createTooltipWindow(*this);

    application::DataEditStatus::getInstance()->addListener(this);
    application::LastSavedFileStatus::getInstance()->addListener(this);
}

MainAppWindow::~MainAppWindow()
{
    // Written first, while the window still has its final bounds.
    savedBounds.write();
    application::DataEditStatus::getInstance()->removeListener(this);
    application::LastSavedFileStatus::getInstance()->removeListener(this);
    // The WithoutCreating lookups avoid creating a singleton just to detach from it; each is
    // detached only if it still exists.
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
    // Holds while the MainComponent set in the constructor is the content.
    return *static_cast<MainComponent*>(getContentComponent());
}

juce::String MainAppWindow::buildTitle(const juce::String& filePath, bool modified)
{
    // An empty path gives the localised untitled name; otherwise only the file name is used. A
    // path ending in "Set.lib" with modified true gives the application name, " - ", "Set.lib" and
    // the modified marker.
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
    // The width is fixed from the first start on, so that the window does not change size later.
    setResizeLimits(fixedWidth, minimumHeight, fixedWidth, maximumHeight);
    const auto stored = savedBounds.read(*this);
    // A stored height outside the limits is clamped; with no stored bounds, the window's current
    // height is clamped instead.
    const auto height = juce::jlimit(minimumHeight, maximumHeight, stored ? stored->getHeight() : getHeight());
    if (stored)
        setBounds(stored->getX(), stored->getY(), fixedWidth, height);
    else
        centreWithSize(fixedWidth, height);
    // Called once the bounds are set, as on each later move and resize.
    savedBounds.follow(*this);
}

void MainAppWindow::closeButtonPressed()
{
    // Closing is routed through the application's quit request, so it ends the program rather than
    // just hiding the window.
    juce::JUCEApplication::getInstance()->systemRequestedQuit();
}

void MainAppWindow::moved()
{
    juce::DocumentWindow::moved();
    savedBounds.follow(*this);
}

void MainAppWindow::resized()
{
    juce::DocumentWindow::resized();
    savedBounds.follow(*this);
}
} // namespace solmira::ui
