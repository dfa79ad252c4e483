#include "ui/mainwindow/MainWindowManager.h"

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
}

void MainWindowManager::deleteMainWindow()
{
    mainWindow.reset();
}
} // namespace solmira::ui
