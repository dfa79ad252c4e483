#pragma once

#include "application/tuning/TuningEditorController.h"
#include "ui/lookandfeel/ImageTextButton.h"
#include "ui/tuning/KeyboardDisplayComponent.h"
#include "ui/tuning/KeyboardGuideDisplayComponent.h"
#include "ui/tuning/NoteOnOffReceiver.h"
#include "ui/tuning/OctaveGuideDisplayComponent.h"
#include "ui/tuning/TuningDeviationPlot.h"
#include "ui/tuning/TuningEditorSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

namespace solmira::ui
{
/** The tuning editor: the twelve user tuning slots, the twelve keys of one octave with their note
    and cent boxes, the octave boxes of a scale tuning, the keyboard guides lit by played notes and
    the deviation plot. Turns clicks, drags, typing and keys into calls of its controller. */
class TuningEditComponent : public juce::Component,
                            private application::TuningEditorListener,
                            public KeyboardDisplayComponentListener,
                            private TuningEditor::Slider::Listener,
                            private juce::AsyncUpdater,
                            private juce::FocusChangeListener
{
public:
    /** runCommand triggers a numbered command (RECEIVE, WRITE, TEMPLATE). */
    explicit TuningEditComponent(std::function<void(int)> runCommand);
    ~TuningEditComponent() override;

    application::TuningEditorController& getController() noexcept { return controller; }

    /** The page came into view. */
    void pageShown();

    TuningEditor::Slider& getNoteBox(int key) { return noteBoxes[(size_t) key]; }
    TuningEditor::Slider& getCentBox(int key) { return centBoxes[(size_t) key]; }
    juce::Button& getSlotButton(int slot) { return slotButtons[(size_t) slot]; }
    const TuningDeviationPlot& getPlot() const noexcept { return plot; }
    NoteOnOffReceiver& getNoteReceiver() noexcept { return noteReceiver; }

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;

private:
    void globalFocusChanged(juce::Component* focused) override;
    void tuningEditorChanged() override;
    void handleAsyncUpdate() override;
    void octaveBoxClicked(int octave) override;
    void sliderValueChanged(juce::Slider* slider) override;
    void sliderDragStarted(juce::Slider* slider) override;
    void sliderDragEnded(juce::Slider* slider) override;

    /** The key (0 to 11) of a note or cent box, or -1. */
    int keyOf(const juce::Slider* slider) const;
    void refresh();

    application::TuningEditorController controller;
    std::function<void(int)> runCommand;
    std::array<ImageTextButton, 12> slotButtons;
    ImageTextButton receiveButton, writeButton, initializeButton, templateButton;
    std::array<std::unique_ptr<OctaveGuideDisplayComponent>, 12> octaveGuides;
    std::array<TuningEditor::Slider, 12> noteBoxes;
    std::array<TuningEditor::Slider, 12> centBoxes;
    std::array<std::unique_ptr<KeyboardDisplayComponent>, 11> octaveBoxes;
    std::array<std::unique_ptr<KeyboardGuideDisplayComponent>, 128> noteGuides;
    TuningDeviationPlot plot;
    NoteOnOffReceiver noteReceiver;
    // The captions paint() draws: fixed ones, and the keyboard's, which follows the shown octave.
    const juce::String scaleRowCaption, octaveRowCaption;
    juce::String keyboardCaption;
    bool dragging = false;

    bool focusWasInside = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TuningEditComponent)
};
} // namespace solmira::ui
