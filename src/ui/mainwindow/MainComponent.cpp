#include "ui/mainwindow/MainComponent.h"

#include "application/commands/CommandId.h"
#include "application/filecommands/FileDropProcessor.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/mainwindow/ProgramPaneComponent.h"
#include "ui/menu/ApplicationMenuManager.h"
#include "ui/tuning/TuningPaneComponent.h"
#include "ui/userunit/UserPaneComponent.h"

namespace
{
const juce::Colour tabColour{x40718_ui::SolmiraColours::tabBackgroundArgb};

juce::ApplicationCommandManager& commandManager()
{
    return x40718_menu::ApplicationMenuManager::getInstance()->getCommandManager();
}
} // namespace

MainComponent::MainComponent()
    : header([](int command) { commandManager().invokeDirectly(command, false); })
{
    addAndMakeVisible(header);
    tabs.setTabBarDepth(tabBarDepth);
    auto* programPane = new ProgramPaneComponent();
    tabs.addTab(pageNames[0], tabColour, programPane, true);
    programPane->getLeftPane().getProgramList().listenToTabBar(tabs.getTabbedButtonBar());
    for (const auto& userList : x40718_ui::UserUnitFamily::all())
        tabs.addTab(pageNames[userList.tab], tabColour, new UserPaneComponent(userList), true);
    const auto tuningTab = ui::SelectedTabStatus::microtuningTab;
    tabs.addTab(pageNames[tuningTab], tabColour,
                new TuningPaneComponent([](int command) { commandManager().invokeDirectly(command, false); }), true);
    tabs.setOutline(0);
    // The whole content, tab buttons included, draws with the dark look even where the application's
    // default look is another.
    setLookAndFeel(&lookAndFeel);
    addAndMakeVisible(tabs);
    setSize(870, 640);

    commandManager().addListener(this);
    updateCommandStates();
}

MainComponent::~MainComponent()
{
    if (auto* menus = x40718_menu::ApplicationMenuManager::getInstanceWithoutCreating())
        menus->getCommandManager().removeListener(this);
    setLookAndFeel(nullptr);
}

void MainComponent::updateCommandStates()
{
    for (const auto command :
         {HeaderComponent::receiveLibrary, HeaderComponent::writeLibrary, HeaderComponent::receiveProgram,
          HeaderComponent::writeProgram, HeaderComponent::receiveUserData, HeaderComponent::writeUserData})
        header.setCommandEnabled(command, x40718_application::isCommandEnabled(command));
}

void MainComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(x40718_ui::SolmiraColours::mainBackground));
}

void MainComponent::resized()
{
    header.setBounds(0, 0, getWidth(), headerHeight);
    tabs.setBounds(0, headerHeight, getWidth(), getHeight());
}

bool MainComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    return x40718_application::FileDropProcessor::isInterestedIn(files);
}

void MainComponent::filesDropped(const juce::StringArray& files, int, int)
{
    x40718_application::FileDropProcessor().dropFiles(files);
}
