#include "ui/dialog/PreferencesEditComponent.h"

#include "application/ModalDialogState.h"
#include "localisation/CQTVResource.h"
#include "midi/port/MidiBackEndList.h"
#include "preferences/PreferencesData.h"
#include "preferences/PreferencesDataChangeBroadcaster.h"
#include "preferences/PreferencesDataUpdater.h"
#include "ui/dialog/ModalDialogLauncher.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace
{
constexpr int width = 480;
constexpr int height = 320;

void fillPorts(juce::ComboBox& box, const juce::StringArray& names, const juce::String& selected)
{
    box.clear(juce::dontSendNotification);
    box.addItemList(names, 1);
    // A stored port that is not plugged in now stays chosen, so that OK does not forget it.
    if (selected.isNotEmpty() && !names.contains(selected))
        box.addItem(selected, names.size() + 1);
    box.setText(selected, juce::dontSendNotification);
}

void setUpToggle(juce::ToggleButton& toggle, const char* textId, bool state)
{
    toggle.setButtonText(getLocalisedString(textId));
    toggle.setToggleState(state, juce::dontSendNotification);
}
} // namespace

PreferencesEditComponent::PreferencesEditComponent()
{
    portGroup.setText(getLocalisedString("PreferencesDialogGroupMidiPort"));
    otherGroup.setText(getLocalisedString("PreferencesDialogGroupOther"));
    for (auto* group : {&portGroup, &otherGroup})
    {
        group->setColour(juce::GroupComponent::outlineColourId, juce::Colour(0xff666666));
        group->setColour(juce::GroupComponent::textColourId, juce::Colours::white);
    }
    setUpToggle(manualPorts, "PreferencesDialogMidiPortManualSetting", model.manualPorts);
    setUpToggle(autoReceive, "PreferencesDialogAutoReceive", model.autoReceive);
    setUpToggle(warnBeforeWriting, "PreferencesDialogWarningBeforeWriting", model.warnBeforeWriting);
    inLabel.setText(getLocalisedString("PreferencesDialogMidiInPort"), juce::dontSendNotification);
    outLabel.setText(getLocalisedString("PreferencesDialogMidiOutPort"), juce::dontSendNotification);
    fontSizeLabel.setText(getLocalisedString("PreferencesDialogFontSize"), juce::dontSendNotification);
    updatePortLists();

    manualPorts.onClick = [this]
    {
        model.manualPorts = manualPorts.getToggleState();
        updatePortLists();
    };
    inPorts.onChange = [this] { model.inPort = inPorts.getText(); };
    outPorts.onChange = [this] { model.outPort = outPorts.getText(); };
    autoReceive.onClick = [this] { model.autoReceive = autoReceive.getToggleState(); };
    warnBeforeWriting.onClick = [this] { model.warnBeforeWriting = warnBeforeWriting.getToggleState(); };

    fontSize.setSliderStyle(juce::Slider::LinearHorizontal);
    fontSize.setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    fontSize.setRange(0.0, (double) std::size(x40718_preferences::PreferencesEditModel::rowHeights) - 1.0, 1.0);
    fontSize.setValue(model.fontSizePosition, juce::dontSendNotification);
    fontSizeValue.setText(juce::String(model.fontSizePosition + 1), juce::dontSendNotification);
    fontSize.onValueChange = [this]
    {
        model.tryFontSize(juce::roundToInt(fontSize.getValue()));
        fontSizeValue.setText(juce::String(model.fontSizePosition + 1), juce::dontSendNotification);
    };

    okButton.setButtonText(getLocalisedString("CommonOK"));
    cancelButton.setButtonText(getLocalisedString("CommonCancel"));
    x40718_ui::styleDialogButton(okButton);
    x40718_ui::styleDialogButton(cancelButton);
    okButton.onClick = [this]
    {
        model.accept();
        x40718_ui::endModalDialog(*this, 1);
    };
    cancelButton.onClick = [this]
    {
        model.cancel();
        x40718_ui::endModalDialog(*this, 0);
    };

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
        {&otherGroup, {16, 152, 448, 116}},
        {&autoReceive, {32, 176, 416, 24}},
        {&warnBeforeWriting, {32, 202, 416, 24}},
        {&fontSizeLabel, {32, 232, 160, 24}},
        {&fontSize, {196, 232, 212, 24}},
        {&fontSizeValue, {412, 232, 36, 24}},
        {&okButton, {280, 282, 88, 24}},
        {&cancelButton, {376, 282, 88, 24}},
    };
    for (const auto& place : places)
    {
        place.component->setBounds(place.bounds);
        addAndMakeVisible(place.component);
    }
    x40718_ui::setLookOfChildren(*this, &lookAndFeel);
    setSize(width, height);
}

PreferencesEditComponent::~PreferencesEditComponent()
{
    x40718_ui::setLookOfChildren(*this, nullptr);
}

void PreferencesEditComponent::updatePortLists()
{
    const auto ports = midi::port::MidiBackEndList::getDefault();
    fillPorts(inPorts, ports->getInputNames(), model.inPort);
    fillPorts(outPorts, ports->getOutputNames(), model.outPort);
    inPorts.setEnabled(model.manualPorts);
    outPorts.setEnabled(model.manualPorts);
}

void PreferencesEditComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(x40718_ui::SolmiraColours::panelBackgroundArgb));
}

void PreferencesEditComponent::show()
{
    const ui::ModalDialogScope scope;
    if (scope.isNested())
        return;
    if (x40718_ui::runModalDialog(std::make_unique<PreferencesEditComponent>(),
                                  getLocalisedString("PreferencesDialogTitle")) != 1)
        return;
    x40718_preferences::PreferencesData::getInstance()->save();
    x40718_preferences::PreferencesDataUpdater().applyAfterDialog();
    application::PreferencesDataChangeBroadcaster::getInstance()->notifyPreferencesChanged();
}
