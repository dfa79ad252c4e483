/*
 * Edits a copy of a preset's description in a dark modal dialog: seven labelled rows, five text
 * editors and two integer sliders, with OK and Cancel below. The constructor fills the controls
 * from the referenced information. accept() writes every control back and ends the dialog with 1,
 * while Cancel ends it with 0 and writes nothing. edit() gives the component a copy and copies it
 * into the caller's information only on result 1, so any other ending leaves the caller's data as
 * it was.
 */
#include "ui/dialog/PresetInformationEditComponent.h"

#include "ui/dialog/ModalDialogLauncher.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
// The dialog is the panel colour, so its fields are drawn a step darker with a visible edge.
constexpr juce::uint32 fieldOutlineArgb = 0xff666666;

void setUpSlider(juce::Slider& slider, double minimum, double maximum, int value)
{
    slider.setColour(juce::Slider::textBoxBackgroundColourId, juce::Colour(SolmiraColours::listBackgroundArgb));
    slider.setColour(juce::Slider::textBoxOutlineColourId, juce::Colour(fieldOutlineArgb));
    slider.setSliderStyle(juce::Slider::LinearHorizontal);
    slider.setTextBoxStyle(juce::Slider::TextBoxRight, false, 44, 20);
    slider.setRange(minimum, maximum, 1.0);
    slider.setValue(juce::jlimit(minimum, maximum, (double) value), juce::dontSendNotification);
}
} // namespace

PresetInformationEditComponent::PresetInformationEditComponent(data::PresetInformation& informationToEdit)
    : information(informationToEdit)
{
    // One entry per row; the last two rows have no editor and only place the labels beside the
    // sliders set up below.
    const struct
    {
        juce::Label& label;
        const char* text;
        juce::TextEditor* editor;
        const juce::String* value;
    } fields[] = {
        {dataIdLabel, "data ID", &dataId, &information.dataID},
        {displayNameLabel, "display name", &displayName, &information.name},
        {authorLabel, "author", &author, &information.author},
        {dateLabel, "date", &date, &information.date},
        {copyrightLabel, "copyright", &copyright, &information.copyright},
        {versionLabel, "version", nullptr, nullptr},
        {programCountLabel, "Program       1  ~", nullptr, nullptr},
    };
    // Rows start at y 24 and step 40, giving 24, 64, 104, 144, 184, 224 and 264; the version and
    // program count sliders below reuse the last two positions.
    int y = 24;
    for (const auto& field : fields)
    {
        field.label.setText(field.text, juce::dontSendNotification);
        field.label.setBounds(24, y, &field.label == &programCountLabel ? 96 : 120, 24);
        addAndMakeVisible(field.label);
        if (field.editor != nullptr)
        {
            field.editor->setText(*field.value, false);
            // Escape closes the dialog from within a field too.
            field.editor->setEscapeAndReturnKeysConsumed(false);
            field.editor->setBounds(152, y, 288, 24);
            field.editor->setColour(juce::TextEditor::backgroundColourId,
                                    juce::Colour(SolmiraColours::listBackgroundArgb));
            field.editor->setColour(juce::TextEditor::outlineColourId, juce::Colour(fieldOutlineArgb));
            field.editor->setColour(juce::TextEditor::focusedOutlineColourId, juce::Colour(SolmiraColours::textArgb));
            addAndMakeVisible(field.editor);
        }
        y += 40;
    }

    setUpSlider(version, 0.0, maximumVersion, information.version);
    setUpSlider(programCount, 1.0, data::PresetInformation::maximumProgramCount, information.programCount());
    version.setBounds(152, 224, 150, 24);
    programCount.setBounds(152, 264, 150, 24);
    addAndMakeVisible(version);
    addAndMakeVisible(programCount);

    okButton.setButtonText("OK");
    cancelButton.setButtonText("Cancel");
    styleDialogButton(okButton);
    styleDialogButton(cancelButton);
    okButton.setBounds(272, 320, 78, 24);
    cancelButton.setBounds(360, 320, 78, 24);
    okButton.onClick = [this] { accept(); };
    cancelButton.onClick = [this] { endModalDialog(*this, 0); };
    addAndMakeVisible(okButton);
    addAndMakeVisible(cancelButton);
    // OK stays disabled while the data ID is empty or only whitespace; the check runs on each edit
    // and once now for the initial text.
    const auto updateOk = [this] { okButton.setEnabled(dataId.getText().trim().isNotEmpty()); };
    dataId.onTextChange = updateOk;
    updateOk();

    useDarkLook();
    setSize(width, height);
}

void PresetInformationEditComponent::accept()
{
    // Only the data ID is trimmed; the other texts are stored exactly as typed.
    information.dataID = dataId.getText().trim();
    information.name = displayName.getText();
    information.author = author.getText();
    information.date = date.getText();
    information.copyright = copyright.getText();
    information.version = juce::roundToInt(version.getValue());
    // The count is shown from programCount() but written back into numOfProg.
    information.numOfProg = juce::roundToInt(programCount.getValue());
    endModalDialog(*this, 1);
}

bool PresetInformationEditComponent::keyPressed(const juce::KeyPress& key)
{
    // Return reaches this handler because the editors do not consume it; it is swallowed even
    // while OK is disabled, and every other key returns false so it goes on to the parent.
    if (key != juce::KeyPress::returnKey)
        return false;
    if (okButton.isEnabled())
        accept();
    return true;
}

bool PresetInformationEditComponent::edit(const juce::String& title, data::PresetInformation& information)
{
    auto edited = information;
    if (runModalDialog(std::make_unique<PresetInformationEditComponent>(edited), title) != 1)
        return false;
    information = edited;
    return true;
}
} // namespace solmira::ui
