/*
 * Builds the main window's content: the header strip on top and a tabbed area holding the program
 * page, one page per user unit family and the microtuning page. Header buttons and the tuning page
 * run menu commands synchronously through the menu manager's command manager. The component
 * listens to that manager so the header's transfer buttons follow each command's enabled state. It
 * also installs the handler the Find command calls, and passes dropped files to the file drop
 * processor.
 */
#include "ui/mainwindow/MainComponent.h"

#include "application/commands/CommandId.h"
#include "application/filecommands/FileDropProcessor.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/mainwindow/ProgramPaneComponent.h"
#include "ui/menu/ApplicationMenuCommands.h"
#include "ui/menu/ApplicationMenuManager.h"
#include "ui/tuning/TuningPaneComponent.h"
#include "ui/userunit/UserPaneComponent.h"

namespace solmira::ui
{
namespace
{
juce::ApplicationCommandManager& commandManager()
{
    return ApplicationMenuManager::getInstance()->getCommandManager();
}
} // namespace

MainComponent::MainComponent()
    : header([](int command) { commandManager().invokeDirectly(command, false); })
{
    // The menu's Find command calls back into this component; the destructor clears the handler so
    // it never reaches a deleted component.
    ApplicationMenuCommands::setFindHandler([this] { focusProgramFind(); });
    addAndMakeVisible(header);
    tabs.setTabBarDepth(tabBarDepth);
    const auto tabColour = findColour(SolmiraColours::tabBackground);
    auto* programPane = new ProgramPaneComponent();
    // Tab 0 is the program page, which focusProgramFind() relies on; passing true makes the tabbed
    // component own and delete each page.
    tabs.addTab(pageNames[0], tabColour, programPane, true);
    programPane->getLeftPane().getProgramList().listenToTabBar(tabs.getTabbedButtonBar());
    // Each user unit family's tab value indexes pageNames, so a page's caption comes from its
    // family, not from the loop order.
    for (const auto& userList : application::UserUnitFamily::all())
        tabs.addTab(pageNames[userList.tab], tabColour, new UserPaneComponent(userList), true);
    const auto tuningTab = application::SelectedTabStatus::microtuningTab;
    tabs.addTab(pageNames[tuningTab], tabColour,
                new TuningPaneComponent([](int command) { commandManager().invokeDirectly(command, false); }), true);
    tabs.setOutline(0);
    // The whole content, tab buttons included, draws with the dark look even where the application's
    // default look is another.
    setLookAndFeel(&lookAndFeel);
    addAndMakeVisible(tabs);
    setSize(870, 640);

    // Registering before the first updateCommandStates() means every later change of the command
    // list also refreshes the header buttons.
    commandManager().addListener(this);
    updateCommandStates();
}

MainComponent::~MainComponent()
{
    // Clearing the static handler, and leaving the command manager only if the menu manager still
    // exists, keeps shutdown from calling into this component or recreating the manager.
    ApplicationMenuCommands::setFindHandler({});
    if (auto* menus = ApplicationMenuManager::getInstanceWithoutCreating())
        menus->getCommandManager().removeListener(this);
    // Detached before the lookAndFeel member is destroyed, so nothing is left using it.
    setLookAndFeel(nullptr);
}

void MainComponent::updateCommandStates()
{
    // Only these six header transfer buttons follow the enabled states, refreshed on each change
    // of the command list.
    for (const auto command :
         {HeaderComponent::receiveLibrary, HeaderComponent::writeLibrary, HeaderComponent::receiveProgram,
          HeaderComponent::writeProgram, HeaderComponent::receiveUserData, HeaderComponent::writeUserData})
        header.setCommandEnabled(command, application::isCommandEnabled(command));
}

void MainComponent::focusProgramFind()
{
    tabs.setCurrentTabIndex(0);
    if (auto* programPane = dynamic_cast<ProgramPaneComponent*>(tabs.getTabContentComponent(0)))
        programPane->getLeftPane().getFindBar().focusField();
}

void MainComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(SolmiraColours::mainBackground));
}

void MainComponent::resized()
{
    header.setBounds(0, 0, getWidth(), headerHeight);
    tabs.setBounds(0, headerHeight, getWidth(), getHeight());
}

bool MainComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    return application::FileDropProcessor::isInterestedIn(files);
}

void MainComponent::filesDropped(const juce::StringArray& files, int, int)
{
    application::FileDropProcessor().dropFiles(files);
}
} // namespace solmira::ui
