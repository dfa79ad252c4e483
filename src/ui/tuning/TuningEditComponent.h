#pragma once

#include "application/tuning/TuningEditorController.h"
#include "ui/lookandfeel/ImageTextButton.h"
#include "ui/tuning/KbdDisplayComponent.h"
#include "ui/tuning/KbdGuidDisplayComponent.h"
#include "ui/tuning/NoteOnOffReceiver.h"
#include "ui/tuning/OctGuidDisplayComponent.h"
#include "ui/tuning/TuningDeviationPlot.h"
#include "ui/tuning/TuningEditorSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

/** The tuning editor: the twelve user tuning slots, the twelve keys of one octave with their note
    and cent boxes, the octave boxes of a scale tuning, the keyboard guides lit by played notes and
    the deviation plot. Turns clicks, drags, typing and keys into calls of its controller. */
class TuningEditComponent : public juce::Component,
                            private x40718_application::TuningEditorListener,
                            public KbdDisplayComponentListener,
                            private TuningEditor::Slider::Listener,
                            private juce::AsyncUpdater
{
public:
    /** runCommand triggers a numbered command (RECEIVE, WRITE, TEMPLATE). */
    explicit TuningEditComponent(std::function<void(int)> runCommand);
    ~TuningEditComponent() override;

    x40718_application::TuningEditorController& getController() noexcept { return controller; }

    /** The page came into view. */
    void pageShown();

    TuningEditor::Slider& getNoteBox(int key) { return noteBoxes[(size_t) key]; }
    TuningEditor::Slider& getCentBox(int key) { return centBoxes[(size_t) key]; }
    juce::Button& getSlotButton(int slot) { return slotButtons[(size_t) slot]; }
    const x40718_ui::TuningDeviationPlot& getPlot() const noexcept { return plot; }
    x40718_midi::NoteOnOffReceiver& getNoteReceiver() noexcept { return noteReceiver; }

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;

private:
    void tuningEditorChanged() override;
    void handleAsyncUpdate() override;
    void octaveBoxClicked(int octave) override;
    void sliderValueChanged(juce::Slider* slider) override;
    void sliderDragStarted(juce::Slider* slider) override;
    void sliderDragEnded(juce::Slider* slider) override;

    /** The key (0 to 11) of a note or cent box, or -1. */
    int keyOf(const juce::Slider* slider) const;
    void refresh();

    x40718_application::TuningEditorController controller;
    std::function<void(int)> runCommand;
    std::array<ui::ImageTextButton, 12> slotButtons;
    ui::ImageTextButton receiveButton, writeButton, initializeButton, templateButton;
    std::array<std::unique_ptr<OctGuidDisplayComponent>, 12> octaveGuides;
    std::array<TuningEditor::Slider, 12> noteBoxes;
    std::array<TuningEditor::Slider, 12> centBoxes;
    std::array<std::unique_ptr<KbdDisplayComponent>, 11> octaveBoxes;
    std::array<std::unique_ptr<KbdGuidDisplayComponent>, 128> noteGuides;
    x40718_ui::TuningDeviationPlot plot;
    x40718_midi::NoteOnOffReceiver noteReceiver;
    bool dragging = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TuningEditComponent)
};
