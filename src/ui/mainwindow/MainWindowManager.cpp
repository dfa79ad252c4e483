/*
 * Keeps the main window in a unique pointer from creation to shutdown and hands it to
 * MainWindowAnchor each time creation is asked for.
 */
#include "ui/mainwindow/MainWindowManager.h"

#include "ui/window/MainWindowAnchor.h"

namespace solmira::ui
{
MainWindowManager::~MainWindowManager()
{
    deleteMainWindow();
}

void MainWindowManager::createMainWindow()
{
    if (mainWindow == nullptr)
        mainWindow = std::make_unique<MainAppWindow>();
    MainWindowAnchor::set(mainWindow.get());
}

void MainWindowManager::deleteMainWindow()
{
    mainWindow.reset();
}
} // namespace solmira::ui
