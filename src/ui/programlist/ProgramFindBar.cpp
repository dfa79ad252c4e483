/*
 * Builds the strip above the list: a text field that pushes each edit into the shared
 * ProgramListViewState query, a count label and a hint label. The bar listens to both the view
 * state and data changes and routes both into update(), which copies the query back into the
 * field, recounts the shown programs and shows or hides the hint. Typing thus goes out through
 * setQuery and comes back through programListViewChanged.
 */
#include "ui/programlist/ProgramFindBar.h"

#include "localisation/LocalisationTable.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
constexpr int fieldWidth = 260;
constexpr int countWidth = 110;
constexpr int margin = 8;
} // namespace

ProgramFindBar::ProgramFindBar(const data::LibraryData& libraryToCount)
    : library(libraryToCount)
{
    field.setName("Find");
    field.setTextToShowWhenEmpty(localisation::getLocalisedString("ProgramFindPlaceholder"),
                                 findColour(SolmiraColours::dialogDimText));
    field.setColour(juce::TextEditor::backgroundColourId, findColour(SolmiraColours::panelBackground).darker(0.4f));
    field.setColour(juce::TextEditor::textColourId, findColour(SolmiraColours::brightText));
    field.setColour(juce::TextEditor::outlineColourId, findColour(SolmiraColours::dialogOutline));
    field.setColour(juce::TextEditor::focusedOutlineColourId, findColour(SolmiraColours::accent));
    field.setColour(juce::TextEditor::highlightColourId, findColour(SolmiraColours::listEditHighlight));
    // Escape and Return are not consumed, so after the field's own handlers they still reach the
    // components above it.
    field.setEscapeAndReturnKeysConsumed(false);
    field.setSelectAllWhenFocused(true);
    field.onTextChange = [this] { application::ProgramListViewState::getInstance()->setQuery(field.getText()); };
    field.onEscapeKey = [this]
    {
        // Escape empties both the field and the shared query, then drops keyboard focus from
        // whichever component holds it.
        field.clear();
        application::ProgramListViewState::getInstance()->setQuery({});
        unfocusAllComponents();
    };
    addAndMakeVisible(field);

    count.setColour(juce::Label::textColourId, findColour(SolmiraColours::text));
    hint.setColour(juce::Label::textColourId, findColour(SolmiraColours::dialogDimText));
    hint.setText(localisation::getLocalisedString("ProgramFindReorderOff"), juce::dontSendNotification);
    addAndMakeVisible(count);
    // The hint is added hidden; update decides whether it shows.
    addChildComponent(hint);

    application::ProgramListViewState::getInstance()->addListener(this);
    data::DataChangeBroadcaster::getInstance()->addListener(this);
    // Run once here so the field, count and hint match the current state before any notification
    // arrives.
    update();
}

ProgramFindBar::~ProgramFindBar()
{
    // At shutdown the view state may already be gone, so here it is only looked up, never created.
    if (auto* viewState = application::ProgramListViewState::getInstanceWithoutCreating())
        viewState->removeListener(this);
    data::DataChangeBroadcaster::getInstance()->removeListener(this);
}

void ProgramFindBar::focusField()
{
    field.grabKeyboardFocus();
    field.selectAll();
}

void ProgramFindBar::update()
{
    const auto* viewState = application::ProgramListViewState::getInstance();
    // Writing only when the texts differ, and without notification, keeps a query that came from
    // the field from being written back into it and sent round again.
    if (field.getText() != viewState->getQuery())
        field.setText(viewState->getQuery(), juce::dontSendNotification);
    // Unfiltered, every program shows, so shown equals the total; filtered, it is the number of
    // rows the view state gives for this library, e.g. 37 of the total.
    const auto shown =
        viewState->isFiltered() ? (int) viewState->rowsFor(library).size() : data::LibraryData::programCount;
    count.setText(localisation::getLocalisedString("ProgramFindCount")
                      .replace("{shown}", juce::String(shown))
                      .replace("{total}", juce::String(data::LibraryData::programCount)),
                  juce::dontSendNotification);
    // The hint shows whenever the list is not in slot order.
    hint.setVisible(!viewState->showsSlotOrder());
}

void ProgramFindBar::paint(juce::Graphics& g)
{
    g.fillAll(findColour(SolmiraColours::listBackground));
}

void ProgramFindBar::resized()
{
    // From the left: the fixed-width field, a margin, the fixed-width count, then the hint in what
    // remains; the whole is inset 8 pixels at the sides and 4 at top and bottom.
    auto area = getLocalBounds().reduced(margin, 4);
    field.setBounds(area.removeFromLeft(fieldWidth));
    area.removeFromLeft(margin);
    count.setBounds(area.removeFromLeft(countWidth));
    hint.setBounds(area);
}
} // namespace solmira::ui
