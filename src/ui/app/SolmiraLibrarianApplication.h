#pragma once

#include "application/ModalDialogState.h"
#include "application/startup/ApplicationStartupProcess.h"
#include "application/startup/SecondStartChannel.h"
#include "midi/MidiDeviceManagerListener.h"
#include "ui/app/CollectionProblemNotice.h"
#include "ui/lookandfeel/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace solmira::ui
{
/** The application object that the framework creates: runs the start-up sequence, opens the files
    of its own and of later starts' command lines, and the quit path. Message thread only. */
class solmiraLibrarianApplication : public juce::JUCEApplication,
                                    private application::ApplicationStartupProcess::Host,
                                    private midi::MidiDeviceManagerListener,
                                    private application::ModalDialogStateObserver
{
public:
    solmiraLibrarianApplication();
    ~solmiraLibrarianApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    /** One instance a user is kept by the second-start channel; the framework's own check takes a
        lock shared by every user of the machine and drops the second start's command line. */
    bool moreThanOneInstanceAllowed() override { return true; }
    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String& commandLine) override;
    /** The quit check: the discard question, and no quitting while a device scan runs. Open dialogs
        are closed (as cancelled) first, and the quit goes on once they are gone: a desktop logging
        out must not find the program waiting behind a dialog. */
    void systemRequestedQuit() override;

    /** A quit asked by SIGTERM or SIGINT: as systemRequestedQuit(), but one that comes during a device
        scan is kept until the scan has ended instead of being dropped, so a desktop logging out is
        not ignored. */
    void quitOnSignal();

private:
    void showPresetWindow() override;
    void receiveInstrumentMemory() override;
    void bringMainWindowToFront();
    void deviceScanFinished() override;
    void modalDialogStateChanged() override;
    bool closeOpenDialogs();

    application::ApplicationStartupProcess startupProcess;
    DefaultLookAndFeel lookAndFeel;
    std::unique_ptr<application::SecondStartChannel> secondStarts;
    std::unique_ptr<CollectionProblemNotice> collectionNotice;
    bool quitWhenScanEnds = false;
    bool quitWhenDialogsClose = false;
    bool askingWhetherToQuit = false;
};
} // namespace solmira::ui
