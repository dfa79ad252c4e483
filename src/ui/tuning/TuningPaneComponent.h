#pragma once

#include "application/SelectedTabStatus.h"
#include "ui/tuning/TuningEditComponent.h"

namespace solmira::ui
{
/** The MICROTUNING page (tab 5): the tuning editor on a dark ground. Tells the editor when the page
    comes into view, which lets tuning changes reach the instrument from then on. */
class TuningPaneComponent : public juce::Component, private application::SelectedTabStatusObserver
{
public:
    explicit TuningPaneComponent(std::function<void(int)> runCommand);
    ~TuningPaneComponent() override;

    TuningEditComponent& getEditor() noexcept { return editor; }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void selectedTabStatusChanged() override;

    TuningEditComponent editor;
    bool showing = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TuningPaneComponent)
};
} // namespace solmira::ui
