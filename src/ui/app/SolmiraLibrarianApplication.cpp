#include "ui/app/SolmiraLibrarianApplication.h"

#include "application/CQTVClipboard.h"
#include "application/commands/CommandId.h"
#include "application/commands/WriteWarning.h"
#include "application/filecommands/FileAccessProcessor.h"
#include "application/filecommands/FileCommandDialogs.h"
#include "application/startup/CommandLineProcessor.h"
#include "application/startup/QuitCheck.h"
#include "application/startup/StartupSingletons.h"
#include "base/ExitDeadline.h"
#include "base/ProductVersion.h"
#include "base/SettingsFolder.h"
#include "data/DataCenter.h"
#include "file/container/FactoryPresetInstaller.h"
#include "localisation/CurrentLanguageModel.h"
#include "localisation/FrameworkTextTranslation.h"
#include "midi/MidiDeviceManager.h"
#include "midi/sysex/SysExFormat.h"
#include "midi/transfer/MidiCommunicationManager.h"
#include "preferences/PreferencesData.h"
#include "preferences/PreferencesDataUpdater.h"
#include "ui/app/DesktopTextClipboard.h"
#include "ui/dialog/DesktopFileCommandDialogs.h"
#include "ui/dialog/MidiCommunicationDialog.h"
#include "ui/lookandfeel/FontLibrary.h"
#include "ui/mainwindow/MainWindowManager.h"
#include "ui/menu/ApplicationMenuManager.h"
#include "ui/preset/PresetWindowManager.h"

#include <iostream>

namespace
{
/** How long the teardown after shutdown() may take: deleting the singletons and closing the
    MIDI connections take a few JACK cycles. */
constexpr int quitDeadlineMs = 1000;
} // namespace

solmiraLibrarianApplication::solmiraLibrarianApplication()
    : startupProcess(*this)
{
    midi::MidiDeviceManager::getInstance()->addListener(this);
}

solmiraLibrarianApplication::~solmiraLibrarianApplication()
{
    if (auto* manager = midi::MidiDeviceManager::getInstanceWithoutCreating())
        manager->removeListener(this);
}

const juce::String solmiraLibrarianApplication::getApplicationName()
{
    return "solmira Sound Librarian";
}

const juce::String solmiraLibrarianApplication::getApplicationVersion()
{
    return application::getProductVersion();
}

void solmiraLibrarianApplication::initialise(const juce::String& commandLine)
{
    secondStarts = std::make_unique<x40718_application::SecondStartChannel>([this](const juce::String& handedOver)
                                                                            { anotherInstanceStarted(handedOver); });
    // Two starts at once: the one that does not get to listen hands its files to the other.
    const auto socket = x40718_application::SecondStartChannel::defaultSocketFile();
    if (!secondStarts->listen(socket) &&
        x40718_application::SecondStartChannel::handOver(x40718_application::SecondStartChannel::withAbsolutePaths(
                                                             commandLine, juce::File::getCurrentWorkingDirectory()),
                                                         socket))
    {
        quit();
        return;
    }

    x40718_application::determineLanguage();
    // The application's look is the default one before the fonts are set up, so it carries the typeface.
    juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
    ui::setUpFontLibrary();
    x40718_preferences::registerDefaultPreferences();
    x40718_application::createStartupSingletons(application::getSettingsFolder(),
                                                [] { x40718_menu::ApplicationMenuManager::getInstance(); });
    midi::MidiDeviceManager::getInstance()->setFamilyCode(x40718_midi::SysExFormat::instrumentFamilyCode);
    ui::registerFonts();

    const x40718_preferences::PreferencesDataUpdater updater;
    updater.applyMidiPorts();
    x40718_preferences::PreferencesDataUpdater::setListFontSizer(ui::setListFontHeight);
    updater.applyListFonts();

    x40718_file::FactoryPresetInstaller::installIfNoPresets();
    x40718_application::installFrameworkTextTranslation();
    x40718_data::DataCenter::getInstance()->initializeLibrary();
    x40718_application::FileAccessProcessor().loadPresetList();

    x40718_application::FileCommandDialogsHolder::getInstance()->setDialogs(
        std::make_unique<x40718_ui::DesktopFileCommandDialogs>());
    x40718_application::WriteWarningHolder::getInstance()->setWarning(
        std::make_unique<x40718_ui::DesktopWriteWarning>());
    CQTVClipboard::getInstance()->setTextClipboard(std::make_unique<x40718_ui::DesktopTextClipboard>());
    x40718_midi::MidiCommunicationManager::getInstance()->setRunner(
        std::make_unique<midi::MidiCommunicationDialogRunner>());
    x40718_ui::MainWindowManager::getInstance()->createMainWindow();
    // The shortcuts work in the preset window too, so that Undo after a drop needs no click elsewhere.
    x40718_ui::PresetWindowManager::getInstance()->setShortcuts(
        x40718_menu::ApplicationMenuManager::getInstance()->getCommandManager().getKeyMappings());
    x40718_application::CommandLineProcessor(startupProcess).processCommandLine(commandLine);
    startupProcess.start();
}

void solmiraLibrarianApplication::shutdown()
{
    secondStarts.reset();
    // The preset window saves its bounds and stays recorded as open, so that the next start shows it.
    if (auto* presetWindows = x40718_ui::PresetWindowManager::getInstanceWithoutCreating())
        presetWindows->deleteWindow();
    if (auto* windowManager = x40718_ui::MainWindowManager::getInstanceWithoutCreating())
        windowManager->deleteMainWindow();
    x40718_preferences::PreferencesDataUpdater::setListFontSizer({});
    x40718_application::removeFrameworkTextTranslation();
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    // The preferences (with the window's bounds) are all that a quit keeps; once they are saved, the
    // rest of the teardown, closing the MIDI connections among it, may not hold the quit.
    if (auto* preferences = x40718_preferences::PreferencesData::getInstanceWithoutCreating())
        preferences->save();
    std::cout.flush();
    application::startExitDeadline(getApplicationReturnValue(), quitDeadlineMs);
}

void solmiraLibrarianApplication::anotherInstanceStarted(const juce::String& commandLine)
{
    x40718_application::CommandLineProcessor(startupProcess).processCommandLine(commandLine);
}

void solmiraLibrarianApplication::systemRequestedQuit()
{
    bringMainWindowToFront();
    if (x40718_application::mayQuit())
        quit();
}

void solmiraLibrarianApplication::quitOnSignal()
{
    quitWhenScanEnds = midi::deviceScanInProgress;
    if (!quitWhenScanEnds)
        systemRequestedQuit();
}

void solmiraLibrarianApplication::deviceScanFinished()
{
    if (std::exchange(quitWhenScanEnds, false))
        systemRequestedQuit();
}

void solmiraLibrarianApplication::bringMainWindowToFront()
{
    if (auto* windowManager = x40718_ui::MainWindowManager::getInstanceWithoutCreating())
        if (auto* window = windowManager->getMainWindow())
            window->toFront(true);
}

void solmiraLibrarianApplication::showPresetWindow()
{
    x40718_ui::PresetWindowManager::getInstance()->show();
    bringMainWindowToFront();
}

void solmiraLibrarianApplication::receiveInstrumentMemory()
{
    auto& commands = x40718_menu::ApplicationMenuManager::getInstance()->getCommandManager();
    commands.invokeDirectly(x40718_application::CommandId::midiReceiveLibrary, false);
    commands.invokeDirectly(x40718_application::CommandId::midiReceiveUserData, false);
}
