#include "ui/app/SolmiraLibrarianApplication.h"

#include "application/ModalDialogState.h"
#include "application/ProgramClipboard.h"
#include "application/commands/TransferCommands.h"
#include "application/commands/WriteWarning.h"
#include "application/filecommands/FileAccessProcessor.h"
#include "application/filecommands/FileCommandDialogs.h"
#include "application/startup/CommandLineProcessor.h"
#include "application/startup/QuitCheck.h"
#include "application/startup/StartupSingletons.h"
#include "base/ExitDeadline.h"
#include "base/MessageLoop.h"
#include "base/ProductVersion.h"
#include "base/SettingsFolder.h"
#include "data/DataCenter.h"
#include "file/container/FactoryPresetInstaller.h"
#include "localisation/CurrentLanguageModel.h"
#include "localisation/FrameworkTextTranslation.h"
#include "midi/MidiDeviceManager.h"
#include "midi/port/MidiBackEndList.h"
#include "midi/sysex/SysExFormat.h"
#include "midi/transfer/MidiCommunicationManager.h"
#include "preferences/PreferenceKeys.h"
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

namespace solmira::ui
{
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
    application::ModalDialogState::getInstance()->addListener(this);
}

solmiraLibrarianApplication::~solmiraLibrarianApplication()
{
    if (auto* manager = midi::MidiDeviceManager::getInstanceWithoutCreating())
        manager->removeListener(this);
    if (auto* modalState = application::ModalDialogState::getInstanceWithoutCreating())
        modalState->removeListener(this);
}

const juce::String solmiraLibrarianApplication::getApplicationName()
{
    return "solmira Sound Librarian";
}

const juce::String solmiraLibrarianApplication::getApplicationVersion()
{
    return base::getProductVersion();
}

void solmiraLibrarianApplication::initialise(const juce::String& commandLine)
{
    secondStarts = std::make_unique<application::SecondStartChannel>([this](const juce::String& handedOver)
                                                                     { anotherInstanceStarted(handedOver); });
    // Two starts at once: the one that does not get to listen hands its files to the other.
    const auto socket = application::SecondStartChannel::defaultSocketFile();
    if (!secondStarts->listen(socket) &&
        application::SecondStartChannel::handOver(
            application::SecondStartChannel::withAbsolutePaths(commandLine, juce::File::getCurrentWorkingDirectory()),
            socket))
    {
        quit();
        return;
    }

    // The language comes first: the fonts and every text made from now on depend on it.
    preferences::registerDefaultPreferences();
    localisation::chooseLanguage(preferences::PreferencesData::getInstance()->getString(
        preferences::PreferenceKeys::language, localisation::LanguageChoice::system));
    // The application's look is the default one before the fonts are set up, so it carries the typeface.
    juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
    setUpFontLibrary();
    application::createStartupSingletons(base::getSettingsFolder(), [] { ApplicationMenuManager::getInstance(); });
    midi::MidiDeviceManager::getInstance()->setFamilyCode(midi::SysExFormat::instrumentFamilyCode);
    registerFonts();

    const preferences::PreferencesDataUpdater updater;
    updater.applyMidiPorts();
    updater.applyCurrentProgramEdits();
    preferences::PreferencesDataUpdater::setListFontSizer(setListFontHeight);
    updater.applyListFonts();

    file::FactoryPresetInstaller::installIfNoPresets();
    localisation::installFrameworkTextTranslation();
    data::DataCenter::getInstance()->initializeLibrary();
    application::FileAccessProcessor().loadPresetList();

    application::FileCommandDialogsHolder::getInstance()->setDialogs(std::make_unique<DesktopFileCommandDialogs>());
    application::WriteWarningHolder::getInstance()->setWarning(std::make_unique<DesktopWriteWarning>());
    application::ProgramClipboard::getInstance()->setTextClipboard(std::make_unique<DesktopTextClipboard>());
    midi::MidiCommunicationManager::getInstance()->setRunner(std::make_unique<MidiCommunicationDialogRunner>());
    MainWindowManager::getInstance()->createMainWindow();
    collectionNotice = std::make_unique<CollectionProblemNotice>();
    // The shortcuts work in the preset window too, so that Undo after a drop needs no click elsewhere.
    PresetWindowManager::getInstance()->setShortcuts(
        ApplicationMenuManager::getInstance()->getCommandManager().getKeyMappings());
    application::CommandLineProcessor(startupProcess).processCommandLine(commandLine);
    startupProcess.start();
}

void solmiraLibrarianApplication::shutdown()
{
    secondStarts.reset();
    collectionNotice.reset();
    // The preset window saves its bounds and stays recorded as open, so that the next start shows it.
    if (auto* presetWindows = PresetWindowManager::getInstanceWithoutCreating())
        presetWindows->deleteWindow();
    if (auto* windowManager = MainWindowManager::getInstanceWithoutCreating())
        windowManager->deleteMainWindow();
    preferences::PreferencesDataUpdater::setListFontSizer({});
    localisation::removeFrameworkTextTranslation();
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    // The preferences (with the window's bounds) are all that a quit keeps; once they are saved, the
    // rest of the teardown, closing the MIDI connections among it, may not hold the quit.
    if (auto* preferences = preferences::PreferencesData::getInstanceWithoutCreating())
        preferences->save();
    std::cout.flush();
    base::startExitDeadline(getApplicationReturnValue(), quitDeadlineMs);
    // The JACK client closes with the last port, when the singletons go, not in the static
    // destructors after main, where one of libjack's threads could outlive what it uses.
    midi::MidiBackEndList::getDefault()->disconnect();
}

void solmiraLibrarianApplication::anotherInstanceStarted(const juce::String& commandLine)
{
    application::CommandLineProcessor(startupProcess).processCommandLine(commandLine);
}

void solmiraLibrarianApplication::systemRequestedQuit()
{
    // A transfer in progress is given up first; the quit goes on once its dialog has closed.
    if (MidiCommunicationDialog::abandonRunning([this] { systemRequestedQuit(); }))
        return;
    // A second request while the save question of the first is open waits for its answer.
    if (askingWhetherToQuit || closeOpenDialogs())
        return;
    bringMainWindowToFront();
    const juce::ScopedValueSetter<bool> asking(askingWhetherToQuit, true);
    if (application::mayQuit())
        base::quitMessageLoop();
}

bool solmiraLibrarianApplication::closeOpenDialogs()
{
    if (!application::ModalDialogState::getInstance()->isModal())
        return false;
    quitWhenDialogsClose = true;
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
    return true;
}

void solmiraLibrarianApplication::modalDialogStateChanged()
{
    if (!application::ModalDialogState::getInstance()->isModal() && std::exchange(quitWhenDialogsClose, false))
        systemRequestedQuit();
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
    if (auto* windowManager = MainWindowManager::getInstanceWithoutCreating())
        if (auto* window = windowManager->getMainWindow())
            window->toFront(true);
}

void solmiraLibrarianApplication::showPresetWindow()
{
    PresetWindowManager::getInstance()->show();
}

void solmiraLibrarianApplication::receiveInstrumentMemory()
{
    // Not while the user has a dialog open since the start: a transfer's dialog would nest in it.
    if (!application::ModalDialogState::getInstance()->isModal())
        application::TransferCommands().receiveStartingPoint();
}
} // namespace solmira::ui
