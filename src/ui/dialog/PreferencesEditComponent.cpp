/*
 * The preferences dialog: the component loads port menus, toggles, a font size slider and a
 * language menu from a preferences edit model, and each control's handler writes straight back
 * into the model. OK refuses to close while a port is missing; otherwise it accepts the model and
 * ends with 1, while Cancel cancels the model and ends with 0. show runs the component inside its
 * own modal dialog scope and, only on 1, saves the preferences, applies them and broadcasts the
 * change, in that order.
 */
#include "ui/dialog/PreferencesEditComponent.h"

#include "application/ModalDialogState.h"
#include "localisation/CurrentLanguageModel.h"
#include "localisation/LocalisationTable.h"
#include "midi/port/MidiBackEndList.h"
#include "preferences/PreferencesData.h"
#include "preferences/PreferencesDataChangeBroadcaster.h"
#include "preferences/PreferencesDataUpdater.h"
#include "ui/dialog/AlertDialog.h"
#include "ui/dialog/ModalDialogLauncher.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
// Fits the layout table below: the Cancel button ends at x 464 and y 414, which leaves a 16 px
// margin on the right and 14 px at the bottom.
constexpr int width = 480;
constexpr int height = 428;

/** The language menu's items, in the order of their ids (1, 2, 3), with the text each shows: the
    two languages by their own names, whatever the language in use. */
constexpr struct
{
    // Compared with model.language in both directions. Each entry sets exactly one of textId and
    // ownName, and the other is null.
    const char* choice;
    const char* textId;
    const char* ownName;
} languageItems[] = {
    {localisation::LanguageChoice::system, "PreferencesDialogLanguageSystem", nullptr},
    {localisation::LanguageChoice::english, nullptr, "English"},
    {localisation::LanguageChoice::japanese, nullptr, "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"},
};

void fillPorts(juce::ComboBox& box, const juce::StringArray& names, const juce::String& selected)
{
    // Plugged-in ports get ids from 1 in the order of names. A stored port that is missing takes
    // the next id: with two ports present and a stored third one, the ids are 1, 2 and 3.
    box.clear(juce::dontSendNotification);
    box.addItemList(names, 1);
    // A stored port that is not plugged in now stays chosen, so that OK does not forget it.
    if (selected.isNotEmpty() && !names.contains(selected))
        box.addItem(selected, names.size() + 1);
    // Chooses the item with that text without firing onChange, so refilling the menu never
    // rewrites the model.
    box.setText(selected, juce::dontSendNotification);
}

void setUpToggle(juce::ToggleButton& toggle, const char* textId, bool state)
{
    toggle.setButtonText(localisation::getLocalisedString(textId));
    toggle.setToggleState(state, juce::dontSendNotification);
}
} // namespace

PreferencesEditComponent::PreferencesEditComponent()
{
    portGroup.setText(localisation::getLocalisedString("PreferencesDialogGroupMidiPort"));
    otherGroup.setText(localisation::getLocalisedString("PreferencesDialogGroupOther"));
    for (auto* group : {&portGroup, &otherGroup})
    {
        group->setColour(juce::GroupComponent::outlineColourId, findColour(SolmiraColours::dialogOutline));
        group->setColour(juce::GroupComponent::textColourId, findColour(SolmiraColours::brightText));
    }
    // Every toggle starts from the model's value, so a cancelled dialog shows the stored settings
    // the next time it opens.
    setUpToggle(manualPorts, "PreferencesDialogMidiPortManualSetting", model.manualPorts);
    setUpToggle(autoReceive, "PreferencesDialogAutoReceive", model.autoReceive);
    setUpToggle(warnBeforeWriting, "PreferencesDialogWarningBeforeWriting", model.warnBeforeWriting);
    setUpToggle(sendCurrentProgramEdits, "PreferencesDialogSendCurrentProgramEdits", model.sendCurrentProgramEdits);
    setUpToggle(addToCollection, "PreferencesDialogAddToCollection", model.addToCollection);
    inLabel.setText(localisation::getLocalisedString("PreferencesDialogMidiInPort"), juce::dontSendNotification);
    outLabel.setText(localisation::getLocalisedString("PreferencesDialogMidiOutPort"), juce::dontSendNotification);
    fontSizeLabel.setText(localisation::getLocalisedString("PreferencesDialogFontSize"), juce::dontSendNotification);
    languageLabel.setText(localisation::getLocalisedString("PreferencesDialogLanguage"), juce::dontSendNotification);
    languageNote.setText(localisation::getLocalisedString("PreferencesDialogLanguageNextStart"),
                         juce::dontSendNotification);
    languageNote.setColour(juce::Label::textColourId, findColour(SolmiraColours::dialogDimText));
    // A language's id is its index plus one, matching the lookup in onChange.
    for (int i = 0; i < (int) std::size(languageItems); ++i)
    {
        const auto& item = languageItems[i];
        languages.addItem(item.textId != nullptr ? localisation::getLocalisedString(item.textId)
                                                 : juce::String(juce::CharPointer_UTF8(item.ownName)),
                          i + 1);
        if (model.language == item.choice)
            languages.setSelectedId(i + 1, juce::dontSendNotification);
    }
    // A stored language the menu does not list shows as the first item, system, but the model
    // keeps its value until the user picks another.
    if (languages.getSelectedId() == 0)
        languages.setSelectedId(1, juce::dontSendNotification);
    languages.onChange = [this]
    {
        // jlimit keeps the index in range: id 0, meaning nothing is chosen, maps to the first item
        // instead of index -1.
        model.language =
            languageItems[juce::jlimit(1, (int) std::size(languageItems), languages.getSelectedId()) - 1].choice;
    };
    // The menus are filled before their handlers are set, and without notification either way, so
    // loading does not write to the model.
    updatePortLists();

    manualPorts.onClick = [this]
    {
        model.manualPorts = manualPorts.getToggleState();
        // Refills both menus and enables them only for manual ports. The chosen names stay in the
        // model while the menus are disabled.
        updatePortLists();
    };
    inPorts.onChange = [this] { model.inPort = inPorts.getText(); };
    outPorts.onChange = [this] { model.outPort = outPorts.getText(); };
    autoReceive.onClick = [this] { model.autoReceive = autoReceive.getToggleState(); };
    warnBeforeWriting.onClick = [this] { model.warnBeforeWriting = warnBeforeWriting.getToggleState(); };
    sendCurrentProgramEdits.onClick = [this]
    { model.sendCurrentProgramEdits = sendCurrentProgramEdits.getToggleState(); };
    addToCollection.onClick = [this] { model.addToCollection = addToCollection.getToggleState(); };

    fontSize.setSliderStyle(juce::Slider::LinearHorizontal);
    fontSize.setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    // Slider positions run from 0 to the number of row heights minus one, in whole steps.
    fontSize.setRange(0.0, (double) std::size(preferences::PreferencesEditModel::rowHeights) - 1.0, 1.0);
    fontSize.setValue(model.fontSizePosition, juce::dontSendNotification);
    fontSizeValue.setText(juce::String(model.fontSizePosition + 1), juce::dontSendNotification);
    fontSize.onValueChange = [this]
    {
        // tryFontSize may keep the old position, so the label shows the model's position rather
        // than the slider's, plus one: position 0 shows "1".
        model.tryFontSize(juce::roundToInt(fontSize.getValue()));
        fontSizeValue.setText(juce::String(model.fontSizePosition + 1), juce::dontSendNotification);
    };

    okButton.setButtonText(localisation::getLocalisedString("CommonOK"));
    cancelButton.setButtonText(localisation::getLocalisedString("CommonCancel"));
    styleDialogButton(okButton);
    styleDialogButton(cancelButton);
    okButton.onClick = [this]
    {
        // A missing port opens a message box on top of this dialog and leaves it open.
        // runModalDialog opens no scope, since show already holds one.
        if (model.lacksAPort())
        {
            runModalDialog(
                std::make_unique<AlertDialogComponent>(
                    AlertDialogComponent::message, localisation::getLocalisedString("PreferencesDialogChoosePorts")),
                localisation::getLocalisedString("PreferencesDialogTitle"));
            return;
        }
        model.accept();
        // Result 1 is what makes show save and apply the preferences.
        endModalDialog(*this, 1);
    };
    cancelButton.onClick = [this]
    {
        model.cancel();
        endModalDialog(*this, 0);
    };

    // Fixed positions within the 480 by 428 component. Every entry is added and shown by the loop
    // below.
    const struct
    {
        juce::Component* component;
        juce::Rectangle<int> bounds;
    } places[] = {
        {&portGroup, {16, 12, 448, 132}},
        {&manualPorts, {32, 36, 416, 24}},
        {&inLabel, {32, 70, 96, 24}},
        {&inPorts, {132, 70, 316, 24}},
        {&outLabel, {32, 102, 96, 24}},
        {&outPorts, {132, 102, 316, 24}},
        {&otherGroup, {16, 152, 448, 224}},
        {&autoReceive, {32, 176, 416, 24}},
        {&warnBeforeWriting, {32, 202, 416, 24}},
        {&sendCurrentProgramEdits, {32, 228, 416, 24}},
        {&addToCollection, {32, 254, 416, 24}},
        {&fontSizeLabel, {32, 284, 160, 24}},
        {&fontSize, {196, 284, 212, 24}},
        {&fontSizeValue, {412, 284, 36, 24}},
        {&languageLabel, {32, 316, 160, 24}},
        {&languages, {196, 316, 212, 24}},
        {&languageNote, {196, 342, 252, 20}},
        {&okButton, {280, 390, 88, 24}},
        {&cancelButton, {376, 390, 88, 24}},
    };
    for (const auto& place : places)
    {
        place.component->setBounds(place.bounds);
        addAndMakeVisible(place.component);
    }
    // The look is set after all children are added, and the destructor takes it back before the
    // lookAndFeel member is destroyed.
    setLookOfChildren(*this, &lookAndFeel);
    setSize(width, height);
}

PreferencesEditComponent::~PreferencesEditComponent()
{
    setLookOfChildren(*this, nullptr);
}

void PreferencesEditComponent::updatePortLists()
{
    const auto ports = midi::MidiBackEndList::getDefault();
    // Each menu keeps the model's stored name even when that port is not among the back end's
    // current names.
    fillPorts(inPorts, ports->getInputNames(), model.inPort);
    fillPorts(outPorts, ports->getOutputNames(), model.outPort);
    inPorts.setEnabled(model.manualPorts);
    outPorts.setEnabled(model.manualPorts);
}

void PreferencesEditComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(SolmiraColours::panelBackground));
}

void PreferencesEditComponent::show()
{
    const application::ModalDialogScope scope;
    // A nested request returns silently, without opening the dialog.
    if (scope.isNested())
        return;
    if (runModalDialog(std::make_unique<PreferencesEditComponent>(),
                       localisation::getLocalisedString("PreferencesDialogTitle")) != 1)
        return;
    // The preferences are saved first, then applied, and only then are listeners told, so that
    // they read settings already in effect.
    preferences::PreferencesData::getInstance()->save();
    preferences::PreferencesDataUpdater().applyAfterDialog();
    preferences::PreferencesDataChangeBroadcaster::getInstance()->notifyPreferencesChanged();
}
} // namespace solmira::ui
