#include "ui/preset/PresetWindow.h"

#include "localisation/LocalisationTable.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "ui/lookandfeel/Artwork.h"
#include "ui/preset/PresetWindowManager.h"

namespace solmira::ui
{
PresetWindow::PresetWindow(juce::KeyListener* shortcutKeys)
    : juce::DocumentWindow(localisation::getLocalisedString("PresetWindowTitle"), juce::Colours::white,
                           juce::DocumentWindow::closeButton)
    , shortcuts(shortcutKeys)
{
    setUsingNativeTitleBar(true);
    setContentOwned(new PresetListComponent(), true);
    restoreBounds();
    if (shortcuts != nullptr)
        addKeyListener(shortcuts);
    setResizable(true, false);
    setResizeLimits(minimumSize, minimumSize, maximumSize, maximumSize);
    setIcon(Artwork::getInstance()->get(Artwork::Picture::windowIcon));
    setVisible(true);
}

PresetWindow::~PresetWindow()
{
    using namespace preferences;
    auto* preferences = PreferencesData::getInstance();
    preferences->setInt(PreferenceKeys::presetWindowPositionX, lastBounds.getX());
    preferences->setInt(PreferenceKeys::presetWindowPositionY, lastBounds.getY());
    preferences->setInt(PreferenceKeys::presetWindowWidth, lastBounds.getWidth());
    preferences->setInt(PreferenceKeys::presetWindowHeight, lastBounds.getHeight());
    if (shortcuts != nullptr)
        removeKeyListener(shortcuts);
    clearContentComponent();
}

PresetListComponent& PresetWindow::getPresetList()
{
    return *static_cast<PresetListComponent*>(getContentComponent());
}

void PresetWindow::restoreBounds()
{
    using namespace preferences;
    auto* preferences = PreferencesData::getInstance();
    const auto x = preferences->getInt(PreferenceKeys::presetWindowPositionX, -1);
    const auto y = preferences->getInt(PreferenceKeys::presetWindowPositionY, -1);
    auto width = preferences->getInt(PreferenceKeys::presetWindowWidth, getWidth());
    auto height = preferences->getInt(PreferenceKeys::presetWindowHeight, getHeight());
    if (x >= 0 && y >= 0)
        setBounds(x, y, juce::jmax(minimumSize, width), juce::jmax(minimumSize, height));
    else
        centreWithSize(width, height);
    lastBounds = getBounds();
}

void PresetWindow::closeButtonPressed()
{
    PresetWindowManager::getInstance()->closeWindowAsync();
}

void PresetWindow::moved()
{
    juce::DocumentWindow::moved();
    lastBounds = getBounds();
}

void PresetWindow::resized()
{
    juce::DocumentWindow::resized();
    lastBounds = getBounds();
}
} // namespace solmira::ui
