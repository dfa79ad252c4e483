#include "ui/mainwindow/MainComponent.h"

#include "application/commands/TransferCommands.h"
#include "application/filecommands/FileDropProcessor.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/mainwindow/PanelComponent.h"
#include "ui/mainwindow/ProgramPaneComponent.h"

namespace
{
const juce::Colour tabColour{x40718_ui::SolmiraColours::tabBackgroundArgb};

// The header's buttons run their transfer commands; nothing runs while a dialog is open.
void runHeaderCommand(int command)
{
    if (ui::ModalDialogState::getInstance()->isModal())
        return;
    x40718_application::TransferCommands commands;
    switch (command)
    {
    case HeaderComponent::receiveLibrary:
        commands.receiveLibrary();
        break;
    case HeaderComponent::writeLibrary:
        commands.sendLibrary();
        break;
    case HeaderComponent::receiveProgram:
        commands.receiveSelectedPrograms();
        break;
    case HeaderComponent::writeProgram:
        commands.sendSelectedPrograms();
        break;
    case HeaderComponent::receiveUserData:
        commands.receiveUserData();
        break;
    case HeaderComponent::writeUserData:
        commands.sendUserData();
        break;
    default:
        break;
    }
}
} // namespace

MainComponent::MainComponent()
    : header(runHeaderCommand)
{
    addAndMakeVisible(header);
    tabs.setTabBarDepth(tabBarDepth);
    auto* programPane = new ProgramPaneComponent();
    tabs.addTab(pageNames[0], tabColour, programPane, true);
    programPane->getLeftPane().getProgramList().listenToTabBar(tabs.getTabbedButtonBar());
    for (int i = 1; i < (int) std::size(pageNames); ++i)
        tabs.addTab(pageNames[i], tabColour, new PanelComponent(pageNames[i]), true);
    tabs.setOutline(0);
    // The whole content, tab buttons included, draws with the dark look even where the application's
    // default look is another.
    setLookAndFeel(&lookAndFeel);
    addAndMakeVisible(tabs);
    setSize(870, 640);

    ui::SelectedProgramStatus::getInstance()->addListener(this);
    ui::ModalDialogState::getInstance()->addListener(this);
    updateCommandStates();
}

MainComponent::~MainComponent()
{
    ui::SelectedProgramStatus::getInstance()->removeListener(this);
    ui::ModalDialogState::getInstance()->removeListener(this);
    setLookAndFeel(nullptr);
}

void MainComponent::updateCommandStates()
{
    const auto idle = !ui::ModalDialogState::getInstance()->isModal();
    const auto programSelected = !ui::SelectedProgramStatus::getInstance()->getSelection().empty();
    for (const auto command : {HeaderComponent::receiveLibrary, HeaderComponent::writeLibrary,
                               HeaderComponent::receiveUserData, HeaderComponent::writeUserData})
        header.setCommandEnabled(command, idle);
    for (const auto command : {HeaderComponent::receiveProgram, HeaderComponent::writeProgram})
        header.setCommandEnabled(command, idle && programSelected);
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
