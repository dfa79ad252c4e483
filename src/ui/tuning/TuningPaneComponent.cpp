#include "ui/tuning/TuningPaneComponent.h"

TuningPaneComponent::TuningPaneComponent(std::function<void(int)> runCommand)
    : editor(std::move(runCommand))
{
    addAndMakeVisible(editor);
    setSize(940, 450);
    ui::SelectedTabStatus::getInstance()->addListener(this);
}

TuningPaneComponent::~TuningPaneComponent()
{
    if (auto* status = ui::SelectedTabStatus::getInstanceWithoutCreating())
        status->removeListener(this);
}

void TuningPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff0c0c0c));
}

void TuningPaneComponent::resized()
{
    editor.setBounds(75, 0, 790, getHeight());
}

void TuningPaneComponent::selectedTabStatusChanged()
{
    const auto nowShowing = ui::SelectedTabStatus::getInstance()->getTab() == ui::SelectedTabStatus::microtuningTab;
    if (nowShowing && !showing)
        editor.pageShown();
    showing = nowShowing;
}
