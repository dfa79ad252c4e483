#include "ui/app/SolmiraLibrarianApplication.h"

#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "application/PreferencesDataChangeBroadcaster.h"
#include "base/ProductVersion.h"
#include "data/DataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "localisation/CQTVResource.h"
#include "localisation/CurrentLanguageModel.h"
#include "localisation/FrameworkTextTranslation.h"
#include "preferences/PreferencesData.h"
#include "ui/mainwindow/MainWindowManager.h"

const juce::String solmiraLibrarianApplication::getApplicationName()
{
    return "solmira Sound Librarian";
}

const juce::String solmiraLibrarianApplication::getApplicationVersion()
{
    return application::getProductVersion();
}

void solmiraLibrarianApplication::initialise(const juce::String&)
{
    x40718_application::determineLanguage();
    x40718_preferences::registerDefaultPreferences();

    // The long-lived objects come into being in a fixed order, so that they are deleted at
    // shutdown in the reverse one.
    CQTVResource::getInstance();
    x40718_preferences::PreferencesData::getInstance();
    application::PreferencesDataChangeBroadcaster::getInstance();
    data::DataChangeBroadcaster::getInstance();
    x40718_data::PresetDataChangeBroadcaster::getInstance();
    application::DataEditStatus::getInstance();
    application::LastSavedFileStatus::getInstance();

    x40718_application::installFrameworkTextTranslation();
    x40718_ui::MainWindowManager::getInstance()->createMainWindow();
}

void solmiraLibrarianApplication::shutdown()
{
    if (auto* windowManager = x40718_ui::MainWindowManager::getInstanceWithoutCreating())
        windowManager->deleteMainWindow();
    x40718_application::removeFrameworkTextTranslation();
}

void solmiraLibrarianApplication::systemRequestedQuit()
{
    quit();
}
