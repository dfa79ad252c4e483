/*
 * Keeps at most one compare window, through the file-scope openWindow pointer. show() either
 * creates the window or passes the new pair to its content, and the destructor clears the pointer.
 * The window owns its ProgramCompareComponent and restores and tracks its bounds through
 * savedBounds. It deletes itself when the close button or Escape is pressed.
 */
#include "ui/compare/ProgramCompareWindow.h"

#include "localisation/LocalisationTable.h"
#include "ui/lookandfeel/Artwork.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
// Set only by show() and cleared in the destructor, so it is non-null exactly while a compare
// window exists.
ProgramCompareWindow* openWindow = nullptr;
constexpr int minimumWidth = 420;
constexpr int minimumHeight = 240;
} // namespace

void ProgramCompareWindow::show(application::ProgramCompareModel::Subject first,
                                application::ProgramCompareModel::Subject second)
{
    // An open window is reused: setSubjects keeps its toggle state.
    if (openWindow == nullptr)
        openWindow = new ProgramCompareWindow(application::ProgramCompareModel(first, second));
    else
        openWindow->getContent().setSubjects(first, second);
    openWindow->toFront(true);
}

ProgramCompareWindow* ProgramCompareWindow::getOpenWindow() noexcept
{
    return openWindow;
}

ProgramCompareWindow::ProgramCompareWindow(application::ProgramCompareModel model)
    : juce::DocumentWindow(localisation::getLocalisedString("CompareWindowTitle"),
                           SolmiraColours::defaultColour(SolmiraColours::panelBackground),
                           juce::DocumentWindow::closeButton)
{
    setUsingNativeTitleBar(true);
    setContentOwned(new ProgramCompareComponent(std::move(model)), true);
    setResizable(true, false);
    setResizeLimits(minimumWidth, minimumHeight, 4096, 4096);
    // Stored bounds are used when there are any; otherwise the window is centred at the size its
    // content gave it.
    if (const auto stored = savedBounds.read(*this))
        setBounds(*stored);
    else
        centreWithSize(getWidth(), getHeight());
    // follow is called once the first bounds are settled, and again from moved() and resized().
    savedBounds.follow(*this);
    setIcon(Artwork::getInstance()->get(Artwork::Picture::windowIcon));
    setVisible(true);
}

ProgramCompareWindow::~ProgramCompareWindow()
{
    // The tracked bounds are written when the window is destroyed, whether it was closed or
    // deleted at shutdown.
    savedBounds.write();
    clearContentComponent();
    openWindow = nullptr;
}

ProgramCompareComponent& ProgramCompareWindow::getContent() noexcept
{
    // The content is the ProgramCompareComponent set in the constructor, so the cast matches until
    // clearContentComponent runs in the destructor.
    return *static_cast<ProgramCompareComponent*>(getContentComponent());
}

void ProgramCompareWindow::closeButtonPressed()
{
    // Nothing of the window is used after this callback returns.
    delete this;
}

bool ProgramCompareWindow::keyPressed(const juce::KeyPress& key)
{
    // Only Escape is handled here; every other key goes to DocumentWindow. Escape posts the
    // deletion, and if the window is already gone by then, the SafePointer gives null and the
    // delete does nothing.
    if (key != juce::KeyPress::escapeKey)
        return juce::DocumentWindow::keyPressed(key);
    // The key's delivery still walks this window's components after this returns.
    juce::MessageManager::callAsync([window = juce::Component::SafePointer<ProgramCompareWindow>(this)]
                                    { delete window.getComponent(); });
    return true;
}

void ProgramCompareWindow::moved()
{
    juce::DocumentWindow::moved();
    savedBounds.follow(*this);
}

void ProgramCompareWindow::resized()
{
    juce::DocumentWindow::resized();
    savedBounds.follow(*this);
}
} // namespace solmira::ui
