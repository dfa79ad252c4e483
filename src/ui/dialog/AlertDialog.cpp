/*
 * Builds the alert box's content and runs it modally. run() gives the refusal value without
 * opening anything when another modal dialog is open; otherwise it returns what the pressed button
 * passed to endModalDialog: 1 for OK or Yes, 2 for No, 0 for Cancel. The component wraps the
 * message itself, places the visible buttons by Kind and sizes itself to the wrapped text.
 */
#include "ui/dialog/AlertDialog.h"

#include "application/ModalDialogState.h"
#include "localisation/LocalisationTable.h"

namespace solmira::ui
{
namespace
{
constexpr int margin = 16;
constexpr int textWidth = 384;
constexpr int textHeight = 56;
constexpr int buttonWidth = 88;
constexpr int buttonHeight = 24;

// All three callers pass 0 as the refusal, the same value as Cancel or closing.
int run(AlertDialogComponent::Kind kind, const juce::String& title, const juce::String& message, int refusal)
{
    const application::ModalDialogScope scope;
    if (scope.isNested())
        return refusal;
    return runModalDialog(std::make_unique<AlertDialogComponent>(kind, message), title);
}
} // namespace

AlertDialogComponent::AlertDialogComponent(Kind dialogKind, const juce::String& messageText)
    : kind(dialogKind)
{
    textBox.setMultiLine(true, true);
    textBox.setReadOnly(true);
    textBox.setCaretVisible(false);
    textBox.setScrollbarsShown(false);
    textBox.setPopupMenuEnabled(false);
    textBox.setReturnKeyStartsNewLine(false);
    textBox.setFont(juce::Font(14.0f));
    textBox.setColour(juce::TextEditor::textColourId, findColour(SolmiraColours::brightText));
    textBox.setColour(juce::TextEditor::backgroundColourId, juce::Colours::transparentWhite);
    textBox.setColour(juce::TextEditor::highlightColourId, findColour(SolmiraColours::alertTextHighlight));
    textBox.setColour(juce::TextEditor::shadowColourId, juce::Colours::transparentBlack);
    textBox.setColour(juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    textBox.setColour(juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    // The text box breaks lines only at spaces; a Japanese sentence needs its own breaks.
    constexpr float textBoxInsets = 12.0f;
    textBox.setText(
        DefaultLookAndFeel::withLineBreaks(messageText, textBox.getFont(), (float) textWidth - textBoxInsets), false);
    addAndMakeVisible(textBox);

    // The first button reads Yes for a question and OK for the other kinds.
    firstButton.setButtonText(localisation::getLocalisedString(kind == question ? "CommonYes" : "CommonOK"));
    secondButton.setButtonText(localisation::getLocalisedString("CommonNo"));
    thirdButton.setButtonText(localisation::getLocalisedString("CommonCancel"));
    styleDialogButton(firstButton);
    styleDialogButton(secondButton, SolmiraColours::dialogSecondaryButton);
    styleDialogButton(thirdButton);
    // Return answers as the first button does; Escape is the window's close button (0).
    firstButton.addShortcut(juce::KeyPress(juce::KeyPress::returnKey));
    firstButton.onClick = [this] { endModalDialog(*this, 1); };
    secondButton.onClick = [this] { endModalDialog(*this, 2); };
    thirdButton.onClick = [this] { endModalDialog(*this, 0); };
    addAndMakeVisible(firstButton);
    addChildComponent(secondButton);
    addChildComponent(thirdButton);
    // A message shows only OK, a confirmation shows OK and Cancel, and a question shows Yes, No
    // and Cancel.
    secondButton.setVisible(kind == question);
    thirdButton.setVisible(kind != message);
    // The look is given to the children after they are added, and the destructor takes it back
    // before the lookAndFeel member is destroyed.
    setLookOfChildren(*this, &lookAndFeel);
    layOut();
}

AlertDialogComponent::~AlertDialogComponent()
{
    setLookOfChildren(*this, nullptr);
}

void AlertDialogComponent::layOut()
{
    textBox.setBounds(margin, margin, textWidth, textHeight);
    // The needed height is the wrapped text's height plus the editor's top indent, not the box's
    // fixed 56 px.
    const auto textHeightNeeded = textBox.getTextHeight() + textBox.getTopIndent();
    // For a needed height of 40, the buttons start at 16 + 40 + 25 = 81 and the dialog is 16 + 40
    // + 41 + 24 = 121 high, leaving 16 px below the buttons.
    const auto buttonTop = margin + textHeightNeeded + 25;
    const struct
    {
        int first;
        int second;
        int third;
    } columns[] = {{312, 0, 0}, {208, 0, 312}, {16, 120, 312}};
    const auto& column = columns[kind];
    firstButton.setBounds(column.first, buttonTop, buttonWidth, buttonHeight);
    secondButton.setBounds(column.second, buttonTop, buttonWidth, buttonHeight);
    thirdButton.setBounds(column.third, buttonTop, buttonWidth, buttonHeight);
    setSize(width, margin + textHeightNeeded + 41 + buttonHeight);
}

void AlertDialogComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(SolmiraColours::panelBackground));
}

void AlertDialog::showMessage(const juce::String& title, const juce::String& message)
{
    run(AlertDialogComponent::message, title, message, 0);
}

bool AlertDialog::showConfirm(const juce::String& title, const juce::String& message)
{
    // Only the first button's 1 confirms; Cancel, closing or a refused nested call all give false.
    return run(AlertDialogComponent::confirmation, title, message, 0) == 1;
}

int AlertDialog::showQuestion(const juce::String& title, const juce::String& message)
{
    return run(AlertDialogComponent::question, title, message, 0);
}
} // namespace solmira::ui
