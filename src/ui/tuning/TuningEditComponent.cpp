/*
 * The tuning editor page. Slot buttons pick a user tuning, twelve note and cent boxes edit its
 * keys over a large keyboard picture, octave boxes pick which octave of a scale tuning is edited,
 * and a plot shows deviation from equal temperament. Edits go to the controller, which reports
 * back through tuningEditorChanged; that call only schedules an async update, and refresh then
 * rereads every control from the controller. Key and note guides are registered with the note
 * receiver at construction and removed in the destructor. Left and Right move the shown octave
 * while the page has keyboard focus.
 */
#include "ui/tuning/TuningEditComponent.h"

#include "application/commands/CommandId.h"
#include "data/TuningEditState.h"
#include "data/tuning/TuningNoteText.h"
#include "localisation/LocalisationTable.h"
#include "ui/lookandfeel/Artwork.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/tuning/KeyboardPicture.h"

namespace solmira::ui
{
namespace
{
using Controller = application::TuningEditorController;
using data::TuningEditState;
namespace CommandId = application::CommandId;

// X positions of the six slot columns; a slot's column is picked by its tuning number.
constexpr int slotColumns[] = {113, 206, 299, 393, 486, 579};
constexpr int scaleRowY = 40;
constexpr int octaveRowY = 104;
// The large keyboard's rectangle: the picture is drawn here, and the octave guides sit at its
// top-left.
const juce::Rectangle<int> keyboardBounds{113, 163, 450, 186};
const juce::Rectangle<int> backgroundBounds{113, 0, 545, 349};
// Y of the row of octave boxes and the note guides over them.
constexpr int octaveBoxY = 364;

// Where a key's note box and cent box sit on the large keyboard, and whether the key is black,
// which picks the colours of its boxes.
struct KeyPlace
{
    int noteX, noteY, centX, centY;
    bool black;
};

// Entries run from C to B; the boxes of black keys sit higher, at y 240 and 208, on the black key
// bodies.
constexpr KeyPlace keyPlaces[Controller::numKeys] = {
    {127, 320, 130, 288, false}, {152, 240, 155, 208, true},  {191, 320, 194, 288, false}, {230, 240, 233, 208, true},
    {255, 320, 258, 288, false}, {319, 320, 322, 288, false}, {344, 240, 347, 208, true},  {383, 320, 386, 288, false},
    {415, 240, 418, 208, true},  {447, 320, 450, 288, false}, {486, 240, 489, 208, true},  {511, 320, 514, 288, false}};

juce::String slotCaption(int slot)
{
    // Captions count from 1, so tuning 0 is captioned 1.
    const auto number = juce::String(TuningEditState::tuningOf(slot) + 1);
    return localisation::getLocalisedString(TuningEditState::isScaleSlot(slot) ? "TuningEditScaleSlot"
                                                                               : "TuningEditOctaveSlot") +
           " " + number;
}

/** The caption over the keyboard: the octave a scale shows, or that an octave tuning fills them all. */
juce::String keyboardCaptionOf(const Controller& controller)
{
    if (controller.isScale())
        return localisation::getLocalisedString("TuningEditShownOctave") + " " +
               juce::String(controller.getShownOctave() - 1);
    return localisation::getLocalisedString("TuningEditEveryOctave");
}

void setUpButton(ImageTextButton& button, const juce::String& caption, bool selected)
{
    auto* artwork = Artwork::getInstance();
    const auto& normal = artwork->get(Artwork::Picture::buttonNormal);
    const auto& pressed = artwork->get(Artwork::Picture::buttonPressed);
    const auto accent = button.findColour(SolmiraColours::accent);
    const auto glow = accent.withAlpha(0.28f);
    button.setButtonText(caption);
    // Selected buttons use the pressed picture and a 28% accent glow, where unselected ones use
    // the normal picture; the hover overlay and the pressed picture are the same either way.
    button.setImages(false, true, false, selected ? pressed : normal, 1.0f, selected ? glow : juce::Colour(),
                     selected ? pressed : normal, 1.0f, button.findColour(SolmiraColours::buttonHoverOverlay), pressed,
                     1.0f, {});
    button.setCaptionColour(selected ? accent : button.findColour(SolmiraColours::brightText));
}
} // namespace

TuningEditComponent::TuningEditComponent(std::function<void(int)> commandRunner)
    : runCommand(std::move(commandRunner))
    , scaleRowCaption(localisation::getLocalisedString("TuningEditScaleRow"))
    , octaveRowCaption(localisation::getLocalisedString("TuningEditOctaveRow"))
{
    setWantsKeyboardFocus(true);
    // This desktop-wide focus listener lets the page take keyboard focus back after an edited box
    // lets go of it; it is removed in the destructor.
    juce::Desktop::getInstance().addFocusChangeListener(this);
    for (int slot = 0; slot < (int) slotButtons.size(); ++slot)
    {
        auto& button = slotButtons[(size_t) slot];
        const auto scale = TuningEditState::isScaleSlot(slot);
        // Scale slots sit on the upper row and octave slots on the lower, each in the column of
        // its tuning number.
        button.setBounds(slotColumns[TuningEditState::tuningOf(slot)], scale ? scaleRowY : octaveRowY, 80, 24);
        // A click only tells the controller; the button's look changes in the next refresh.
        button.onClick = [this, slot] { controller.selectSlot(slot); };
        addAndMakeVisible(button);
    }
    // Each entry gives a button, its caption, its y in the right-hand column and its action.
    // RECEIVE, WRITE and TEMPLATE run commands through runCommand, while INITIALIZE calls the
    // controller directly.
    const std::tuple<ImageTextButton*, const char*, int, std::function<void()>> actions[] = {
        {&receiveButton, "RECEIVE", 163, [this] { runCommand(CommandId::midiReceiveTuning); }},
        {&writeButton, "WRITE", 198, [this] { runCommand(CommandId::midiWriteTuning); }},
        {&initializeButton, "INITIALIZE", 286, [this] { controller.initialize(); }},
        {&templateButton, "TEMPLATE", 325, [this] { runCommand(CommandId::fileTuningTemplate); }}};
    for (const auto& [button, caption, y, action] : actions)
    {
        setUpButton(*button, caption, false);
        button->setBounds(579, y, 80, 24);
        button->onClick = action;
        addAndMakeVisible(*button);
    }

    for (int key = 0; key < Controller::numKeys; ++key)
    {
        auto& guide = octaveGuides[(size_t) key];
        // All twelve large-keyboard guides share the keyboard's top-left corner, and each paints
        // only its own key.
        guide = std::make_unique<OctaveGuideDisplayComponent>(key);
        guide->setTopLeftPosition(keyboardBounds.getPosition());
        addAndMakeVisible(*guide);
        // Registered guides get repaintKeys from the receiver when notes change.
        noteReceiver.addListener(guide.get());
    }
    for (int key = 0; key < Controller::numKeys; ++key)
    {
        const auto& place = keyPlaces[key];
        const auto textColour =
            findColour(place.black ? SolmiraColours::noteTextOnBlackKey : SolmiraColours::noteTextOnWhiteKey);
        const auto boxColour =
            findColour(place.black ? SolmiraColours::noteBoxOnBlackKey : SolmiraColours::noteBoxOnWhiteKey);
        auto& note = noteBoxes[(size_t) key];
        auto& cent = centBoxes[(size_t) key];
        note.setBounds(place.noteX, place.noteY, 38, 18);
        cent.setBounds(place.centX, place.centY, 32, 18);
        note.textOfValue = [this](int value) { return controller.noteText(value); };
        note.valueOfText = [this](const juce::String& text) { return controller.noteValueOfText(text); };
        // Cents run from -50 to 49 in whole steps, within half a semitone either way.
        cent.setRange(-50.0, 49.0, 1.0);
        // Note boxes convert both ways through the controller; cent boxes only parse text and keep
        // the slider's own text for their value.
        cent.valueOfText = [](const juce::String& text) { return data::TuningNoteText::parseCent(text); };
        for (auto* box : {&note, &cent})
        {
            box->setColour(juce::Slider::textBoxTextColourId, textColour);
            box->setBoxColour(boxColour);
            // Every box reports its value changes and drags to this page.
            box->addListener(this);
            addAndMakeVisible(*box);
        }
    }
    for (int octave = 0; octave < (int) octaveBoxes.size(); ++octave)
    {
        auto& box = octaveBoxes[(size_t) octave];
        // Box i is placed 42 pixels after box i - 1, the box width. addChildComponent leaves it
        // hidden until refresh shows it for a scale tuning.
        box = std::make_unique<KeyboardDisplayComponent>(octave, *this);
        box->setTopLeftPosition(113 + octave * 42, octaveBoxY);
        addChildComponent(*box);
    }
    for (int note = 0; note < Controller::numNotes; ++note)
    {
        auto& guide = noteGuides[(size_t) note];
        guide = std::make_unique<KeyboardGuideDisplayComponent>(note);
        // note / numKeys picks the octave box a note's guide covers; note 61 lands on box 5 at x
        // 323.
        guide->setTopLeftPosition(113 + note / Controller::numKeys * 42, octaveBoxY);
        addChildComponent(*guide);
        noteReceiver.addListener(guide.get());
    }
    plot.setBounds(113, 388, 546, 54);
    addAndMakeVisible(plot);

    controller.setListener(this);
    // The listener is set first, so anything this selection reports reaches the page.
    controller.selectSlot(controller.getSelectedSlot());
    keyboardCaption = keyboardCaptionOf(controller);
}

TuningEditComponent::~TuningEditComponent()
{
    // Every registration is undone in the destructor body, before the members (the guides among
    // them) are destroyed.
    juce::Desktop::getInstance().removeFocusChangeListener(this);
    controller.setListener(nullptr);
    for (auto& guide : noteGuides)
        noteReceiver.removeListener(guide.get());
    for (auto& guide : octaveGuides)
        noteReceiver.removeListener(guide.get());
}

void TuningEditComponent::pageShown()
{
    controller.pageShown();
    // Keyboard focus lets Left and Right change the octave as soon as the page appears.
    grabKeyboardFocus();
}

void TuningEditComponent::paint(juce::Graphics& g)
{
    const auto background = backgroundBounds.toFloat().reduced(2.0f);
    g.setGradientFill(juce::ColourGradient(findColour(SolmiraColours::tuningPanelTop), background.getCentreX(),
                                           background.getY(), findColour(SolmiraColours::tuningPanelBottom),
                                           background.getCentreX(), background.getBottom(), false));
    g.fillRoundedRectangle(background, 6.0f);
    g.setColour(findColour(SolmiraColours::tuningPanelOutline));
    g.drawRoundedRectangle(background, 6.0f, 1.0f);

    g.setFont(juce::Font(11.0f, juce::Font::bold));
    g.setColour(findColour(SolmiraColours::tuningCaption));
    g.drawText(scaleRowCaption, 113, scaleRowY - 18, 300, 14, juce::Justification::centredLeft, false);
    g.drawText(octaveRowCaption, 113, octaveRowY - 18, 300, 14, juce::Justification::centredLeft, false);
    g.drawText(keyboardCaption, 113, 145, 450, 14, juce::Justification::centredLeft, false);

    // This is the same area the octave guides use, so their glows fall on the painted keys.
    KeyboardPicture::draw(g, *this, OctaveGuideDisplayComponent::keyboardArea(keyboardBounds.toFloat()));
}

void TuningEditComponent::globalFocusChanged(juce::Component* focused)
{
    // A box's text field closed by Return or Escape leaves the keys to no one: they come back
    // here, so that Left and Right change the octave again.
    if (focused == nullptr && focusWasInside && isShowing())
        grabKeyboardFocus();
    // Remembered for the next call, so that only a loss of focus from inside this page takes it
    // back.
    focusWasInside = focused != nullptr && isParentOf(focused);
}

bool TuningEditComponent::keyPressed(const juce::KeyPress& key)
{
    // Arrows with any modifier are passed on by returning false.
    if (key.getModifiers().isAnyModifierKeyDown())
        return false;
    if (key.getKeyCode() == juce::KeyPress::leftKey)
        return controller.moveOctave(-1);
    if (key.getKeyCode() == juce::KeyPress::rightKey)
        return controller.moveOctave(1);
    return false;
}

void TuningEditComponent::tuningEditorChanged()
{
    // Several triggers before the callback collapse into one refresh, which runs on the message
    // thread.
    triggerAsyncUpdate();
}

void TuningEditComponent::handleAsyncUpdate()
{
    refresh();
}

void TuningEditComponent::refresh()
{
    const auto scale = controller.isScale();
    const auto range = controller.noteValueRange();
    for (int slot = 0; slot < (int) slotButtons.size(); ++slot)
        setUpButton(slotButtons[(size_t) slot], slotCaption(slot), slot == controller.getSelectedSlot());
    for (int key = 0; key < Controller::numKeys; ++key)
    {
        auto& note = noteBoxes[(size_t) key];
        auto& cent = centBoxes[(size_t) key];
        // A negative note means the key has no note, and both of its boxes are disabled.
        const auto hasNote = controller.noteOfKey(key) >= 0;
        // The range is set before the value, so that the value is not clamped to the previous
        // tuning's range.
        note.setRange(range.getStart(), range.getEnd(), 1.0);
        note.setEnabled(hasNote);
        cent.setEnabled(hasNote);
        // dontSendNotification keeps refresh from feeding back into sliderValueChanged and the
        // controller.
        note.setValue(controller.noteValueOfKey(key), juce::dontSendNotification);
        cent.setValue(controller.centValueOfKey(key), juce::dontSendNotification);
        // The note text depends on the controller's state, not only on the value, so it is redrawn
        // even when the value stays the same.
        note.updateText();
    }
    for (int octave = 0; octave < (int) octaveBoxes.size(); ++octave)
    {
        octaveBoxes[(size_t) octave]->setVisible(scale);
        octaveBoxes[(size_t) octave]->setShown(octave == controller.getShownOctave());
    }
    for (auto& guide : noteGuides)
        guide->setVisible(scale);
    // The octave guides stay visible and are only repainted, since the shown octave can change
    // what they light.
    for (auto& guide : octaveGuides)
        guide->repaint();
    plot.setDeviations(controller.deviationFromEqualTemperament());
    keyboardCaption = keyboardCaptionOf(controller);
    // Only the 20-pixel caption strip just above the keyboard is repainted for the new caption.
    repaint(keyboardBounds.withHeight(20).translated(0, -20));
}

void TuningEditComponent::octaveBoxClicked(int octave)
{
    controller.showOctave(octave);
}

int TuningEditComponent::keyOf(const juce::Slider* slider) const
{
    // Returns -1 for any slider that is not one of the twelve note or cent boxes.
    for (int key = 0; key < Controller::numKeys; ++key)
        if (slider == &noteBoxes[(size_t) key] || slider == &centBoxes[(size_t) key])
            return key;
    return -1;
}

void TuningEditComponent::sliderValueChanged(juce::Slider* slider)
{
    const auto key = keyOf(slider);
    if (key < 0)
        return;
    // Both values of the key go to the controller together, rounded to whole numbers.
    controller.changeKey(key, juce::roundToInt(noteBoxes[(size_t) key].getValue()),
                         juce::roundToInt(centBoxes[(size_t) key].getValue()));
    // A typed value is a whole edit at once; a drag becomes one when it ends.
    if (!dragging)
        controller.finishKeyEdit();
}

void TuningEditComponent::sliderDragStarted(juce::Slider*)
{
    dragging = true;
}

void TuningEditComponent::sliderDragEnded(juce::Slider*)
{
    dragging = false;
    // Ending a drag finishes the edit once, with the last values sent.
    controller.finishKeyEdit();
}
} // namespace solmira::ui
