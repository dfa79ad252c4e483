#pragma once

#include "preferences/PreferencesEditModel.h"
#include "ui/lookandfeel/DefaultLookAndFeel.h"

namespace solmira::ui
{
/** The preferences dialog: the MIDI ports, automatic reception, the write warning, the list font
    size, which the lists show at once while the slider moves, and the language of the next start. Ends with 1 on OK,
   having written the values, and 0 on Cancel, having put the font size back. */
class PreferencesEditComponent : public juce::Component
{
public:
    PreferencesEditComponent();
    ~PreferencesEditComponent() override;

    /** Opens the dialog, unless another is open; after OK saves and applies the preferences. */
    static void show();

    juce::ToggleButton& getManualPortsToggle() noexcept { return manualPorts; }
    juce::ComboBox& getInPorts() noexcept { return inPorts; }
    juce::Slider& getFontSizeSlider() noexcept { return fontSize; }
    juce::ComboBox& getLanguages() noexcept { return languages; }
    const juce::Label& getFontSizeValue() const noexcept { return fontSizeValue; }
    juce::Button& getOkButton() noexcept { return okButton; }
    juce::Button& getCancelButton() noexcept { return cancelButton; }

    void paint(juce::Graphics&) override;

private:
    void updatePortLists();

    preferences::PreferencesEditModel model;
    DefaultLookAndFeel lookAndFeel;
    juce::GroupComponent portGroup;
    juce::GroupComponent otherGroup;
    juce::ToggleButton manualPorts;
    juce::Label inLabel;
    juce::Label outLabel;
    juce::ComboBox inPorts;
    juce::ComboBox outPorts;
    juce::ToggleButton autoReceive;
    juce::ToggleButton warnBeforeWriting;
    juce::ToggleButton sendCurrentProgramEdits;
    juce::ToggleButton addToCollection;
    juce::Label fontSizeLabel;
    juce::Slider fontSize;
    juce::Label fontSizeValue;
    juce::Label languageLabel;
    juce::ComboBox languages;
    juce::Label languageNote;
    juce::TextButton okButton;
    juce::TextButton cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PreferencesEditComponent)
};
} // namespace solmira::ui
