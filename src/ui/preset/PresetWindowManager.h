#pragma once

#include "base/Singleton.h"
#include "ui/preset/PresetWindow.h"

namespace solmira::ui
{
/** Holds the preset window, or none, and keeps the preference "ShowPresetWindow" telling whether it
    is open, so that the next start restores it. Message thread only.
*/
class PresetWindowManager : public base::Singleton<PresetWindowManager>,
                            public juce::AsyncUpdater,
                            public juce::DeletedAtShutdown
{
public:
    /** Deletes the window (it saves its bounds) and leaves "ShowPresetWindow" as it is. */
    ~PresetWindowManager() override;

    /** The key listener every preset window made from now on passes its key presses to, so that the
        shortcuts work there too; it must outlive the windows. */
    void setShortcuts(juce::KeyListener* keys) noexcept { shortcuts = keys; }

    /** Creates the window when there is none, records "ShowPresetWindow" true and brings the window
        to the front. */
    void show();

    /** The close button: at the next message-loop turn the window is deleted and "ShowPresetWindow"
        becomes false; the window is never deleted inside its own callback. */
    void closeWindowAsync() { triggerAsyncUpdate(); }

    /** Deletes the window without touching "ShowPresetWindow" (at shutdown). */
    void deleteWindow();

    /** The window, or nullptr while it is closed. */
    PresetWindow* getWindow() const noexcept { return window.get(); }

    void handleAsyncUpdate() override;

private:
    juce::KeyListener* shortcuts = nullptr;
    std::unique_ptr<PresetWindow> window;
};
} // namespace solmira::ui
