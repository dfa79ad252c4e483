/*
 * Hosts the tuning editor in a 790-pixel-wide strip on a near-black pane. It watches the selected
 * tab and calls the editor's pageShown only when the microtuning tab becomes selected after not
 * being selected.
 */
#include "ui/tuning/TuningPaneComponent.h"

namespace solmira::ui
{
TuningPaneComponent::TuningPaneComponent(std::function<void(int)> runCommand)
    : editor(std::move(runCommand))
{
    addAndMakeVisible(editor);
    setSize(940, 450);
    application::SelectedTabStatus::getInstance()->addListener(this);
}

TuningPaneComponent::~TuningPaneComponent()
{
    // getInstanceWithoutCreating keeps teardown from recreating a status object that is already
    // gone.
    if (auto* status = application::SelectedTabStatus::getInstanceWithoutCreating())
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
    const auto nowShowing =
        application::SelectedTabStatus::getInstance()->getTab() == application::SelectedTabStatus::microtuningTab;
    if (nowShowing && !showing)
        editor.pageShown();
    showing = nowShowing;
}
} // namespace solmira::ui
