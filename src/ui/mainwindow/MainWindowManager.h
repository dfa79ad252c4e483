#pragma once

#include "base/Singleton.h"
#include "ui/mainwindow/MainAppWindow.h"

namespace solmira::ui
{
/** Owns the main window from its creation until shutdown. Message thread only. */
class MainWindowManager : public base::Singleton<MainWindowManager>, public juce::DeletedAtShutdown
{
public:
    ~MainWindowManager() override;

    /** Creates the main window when there is none. */
    void createMainWindow();

    /** The main window, or nullptr before it was created. */
    MainAppWindow* getMainWindow() const noexcept { return mainWindow.get(); }

    /** Deletes the main window (at shutdown). */
    void deleteMainWindow();

private:
    std::unique_ptr<MainAppWindow> mainWindow;
};
} // namespace solmira::ui
