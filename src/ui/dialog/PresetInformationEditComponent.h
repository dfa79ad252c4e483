#pragma once

#include "data/library/PresetInformation.h"
#include "ui/dialog/DarkDialogContent.h"

namespace solmira::ui
{
/** The description of a preset file being made: data ID, display name, author, date, copyright,
    version and the number of programs it holds. OK (or Return) copies the entries into the
    information and ends the dialog with 1; Cancel, Escape and the close button end it with 0 and
    change nothing. OK waits for a data ID, which names the preset once it is installed. */
class PresetInformationEditComponent : public DarkDialogContent
{
public:
    static constexpr int width = 480;
    static constexpr int height = 380;
    static constexpr int maximumVersion = 99;

    /** Shows information's values; information must outlive the component. */
    explicit PresetInformationEditComponent(data::PresetInformation& information);

    /** Runs the dialog modally with the given title (the caller holds the modal dialog scope); true
        when it ended with OK. */
    static bool edit(const juce::String& title, data::PresetInformation& information);

    juce::TextEditor& getDataIdEditor() noexcept { return dataId; }
    juce::TextEditor& getNameEditor() noexcept { return displayName; }
    juce::Slider& getVersionSlider() noexcept { return version; }
    juce::Slider& getProgramCountSlider() noexcept { return programCount; }
    juce::Button& getOkButton() noexcept { return okButton; }
    juce::Button& getCancelButton() noexcept { return cancelButton; }

    /** Return in any field confirms as OK does. */
    bool keyPressed(const juce::KeyPress&) override;

private:
    void accept();

    data::PresetInformation& information;
    juce::Label dataIdLabel, displayNameLabel, authorLabel, dateLabel, copyrightLabel, versionLabel, programCountLabel;
    juce::TextEditor dataId, displayName, author, date, copyright;
    juce::Slider version, programCount;
    juce::TextButton okButton, cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PresetInformationEditComponent)
};
} // namespace solmira::ui
