/*
 * Builds the preset window around a new PresetListComponent that it owns, placing it from stored
 * bounds or beside the main window. Every move and resize is passed to SavedWindowBounds, and the
 * destructor writes the final bounds. The close button does not delete the window itself but hands
 * the close to PresetWindowManager.
 */
#include "ui/preset/PresetWindow.h"

#include "localisation/LocalisationTable.h"
#include "ui/lookandfeel/Artwork.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/preset/PresetWindowManager.h"

namespace solmira::ui
{
PresetWindow::PresetWindow(juce::KeyListener* shortcutKeys, juce::Rectangle<int> mainWindow)
    : juce::DocumentWindow(localisation::getLocalisedString("PresetWindowTitle"),
                           SolmiraColours::defaultColour(SolmiraColours::presetWindowBackground),
                           juce::DocumentWindow::closeButton)
    , shortcuts(shortcutKeys)
{
    setUsingNativeTitleBar(true);
    setContentOwned(new PresetListComponent(), true);
    restoreBounds(mainWindow);
    // The key listener is not owned by the window, so it is added only when given and removed
    // again in the destructor.
    if (shortcuts != nullptr)
        addKeyListener(shortcuts);
    setResizable(true, false);
    // These limits agree with the raising in restoreBounds: a stored size of 40 by 300 becomes 100
    // by 300.
    setResizeLimits(minimumSize, minimumSize, maximumSize, maximumSize);
    setIcon(Artwork::getInstance()->get(Artwork::Picture::windowIcon));
    setVisible(true);
}

PresetWindow::~PresetWindow()
{
    // Bounds are written first, while the window still has them.
    savedBounds.write();
    if (shortcuts != nullptr)
        removeKeyListener(shortcuts);
    clearContentComponent();
}

PresetListComponent& PresetWindow::getPresetList()
{
    return *static_cast<PresetListComponent*>(getContentComponent());
}

void PresetWindow::restoreBounds(juce::Rectangle<int> mainWindow)
{
    if (const auto stored = savedBounds.read(*this))
        setBounds(stored->withSize(juce::jmax(minimumSize, stored->getWidth()),
                                   juce::jmax(minimumSize, stored->getHeight())));
    else if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect(mainWindow);
             display != nullptr && !mainWindow.isEmpty())
        setBounds(SavedWindowBounds::beside(mainWindow, {getWidth(), getHeight()}, display->userArea));
    else
        centreWithSize(getWidth(), getHeight());
    // The bounds just chosen are recorded too, so a window closed without moving still writes
    // them.
    savedBounds.follow(*this);
}

void PresetWindow::closeButtonPressed()
{
    PresetWindowManager::getInstance()->closeWindowAsync();
}

void PresetWindow::moved()
{
    juce::DocumentWindow::moved();
    savedBounds.follow(*this);
}

void PresetWindow::resized()
{
    juce::DocumentWindow::resized();
    savedBounds.follow(*this);
}
} // namespace solmira::ui
