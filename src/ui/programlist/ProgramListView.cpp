/*
 * Backs the program list's table with one cached row per program. Each row holds a copy of the
 * program's record and texts that are built lazily. takeChangedPrograms compares the records byte
 * for byte and drops the texts of rows that differ. Plain columns are painted from those texts.
 * Name and tuning cells get a reused wrapper component whose edits come back here and go on to the
 * controller, and whose mouse events are relayed to the ProgramListViewListeners. Colours come
 * from the colour source; none is painted until one is set.
 */
#include "ui/programlist/ProgramListView.h"

#include "data/program/ParameterDisplayFormat.h"
#include "data/program/ProgramParameterTable.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/programlist/ProgramListItemComponentWrapper.h"

#include <cstring>

namespace solmira::ui
{
namespace
{
// Indexed by column id - 1.
constexpr ListColumn columnTable[] = {
    {nullptr, 48, "ProgramListNumber"},
    {"ProgramListColumnProgramName", 180, "ProgramListName"},
    {"ProgramListColumnCategory", 110, "ProgramListCategory"},
    {"ProgramListColumnLike", 48, "ProgramListLike"},
    {"ProgramListColumnTimbType", 80, "ProgramListTimbType"},
    {"ProgramListColumnVco1Wave", 80, "ProgramListVco1Wave"},
    {"ProgramListColumnVco2Wave", 80, "ProgramListVco2Wave"},
    {"ProgramListColumnMultiType", 80, "ProgramListMultiType"},
    {"ProgramListColumnScaleSet", 140, "ProgramListScaleSet"},
};
constexpr ListColumns columns{columnTable};

// An id not listed falls to the microtuning text. paintCell calls this only for known columns
// other than name and microtuning.
const juce::String& paintedText(const data::ProgramListTexts& texts, int columnId)
{
    switch (columnId)
    {
    case ProgramListView::numberColumn:
        return texts.number;
    case ProgramListView::categoryColumn:
        return texts.category;
    case ProgramListView::likeColumn:
        return texts.like;
    case ProgramListView::timbreColumn:
        return texts.timbre;
    case ProgramListView::vco1Column:
        return texts.vco1;
    case ProgramListView::vco2Column:
        return texts.vco2;
    case ProgramListView::multiColumn:
        return texts.multi;
    default:
        return texts.microtuning;
    }
}
} // namespace

ProgramListView::ProgramListView(data::LibraryData& libraryToShow, application::ProgramListController& listController)
    : library(libraryToShow)
    , controller(listController)
    , shown((std::size_t) data::LibraryData::programCount)
{
    // Copies every library record into the rows, which start as value-initialized records. The
    // list of changed numbers it returns is not needed yet.
    takeChangedPrograms();
}

ProgramListView::~ProgramListView() = default;

const ListColumns& ProgramListView::getColumns() const
{
    return columns;
}

void ProgramListView::editCellInPlace(int programNumber, int columnId, juce::Rectangle<int> cellArea)
{
    // LIKE toggles at once; columns other than LIKE and CATEGORY do nothing.
    if (columnId == likeColumn)
    {
        controller.toggleLike(programNumber);
        return;
    }
    if (columnId != categoryColumn)
        return;
    const auto* row = data::ProgramParameterTable::findRow(data::ProgramParameterTable::category);
    const auto current = data::ProgramData::parameterValue(library.program(programNumber).getRecord(),
                                                           data::ProgramParameterTable::category);
    juce::PopupMenu menu;
    // Item ids are the category value plus 1, because the async callback gets 0 when the menu is
    // dismissed. For example, choosing id 3 sets category 2.
    for (int value = row->minimum; value <= row->maximum; ++value)
        menu.addItem(value + 1, data::ParameterDisplayFormat::text(*row, value), true, value == current);
    // The callback captures this, so the view must outlive the open menu.
    menu.showMenuAsync(juce::PopupMenu::Options().withTargetScreenArea(cellArea),
                       [this, programNumber](int chosen)
                       {
                           if (chosen > 0)
                               controller.setCategory(programNumber, chosen - 1);
                       });
}

std::vector<int> ProgramListView::takeChangedPrograms()
{
    std::vector<int> changed;
    for (int i = 0; i < (int) shown.size(); ++i)
    {
        auto& row = shown[(std::size_t) i];
        const auto& record = library.program(i).getRecord();
        // Compares the whole record. On a difference, the copy is renewed and the texts are
        // dropped, so textsOf rebuilds them at the next paint. If only program 7 changed, the
        // result is {7}.
        if (std::memcmp(row.record.data(), record.data(), record.size()) != 0)
        {
            row.record = record;
            row.texts.reset();
            changed.push_back(i);
        }
    }
    return changed;
}

const data::ProgramListTexts& ProgramListView::textsOf(int programNumber)
{
    // Numbers outside the cache get texts built fresh into one spare slot on every call. The
    // reference returned then holds only until the next such call.
    if (programNumber < 0 || programNumber >= (int) shown.size())
    {
        spareTexts = data::ProgramListTexts::of(library.program(programNumber), programNumber);
        return spareTexts;
    }
    auto& row = shown[(std::size_t) programNumber];
    if (!row.texts)
        row.texts = data::ProgramListTexts::of(library.program(programNumber), programNumber);
    return *row.texts;
}

juce::Colour ProgramListView::colourOf(int colourId) const
{
    // Without a colour source, every colour is transparent black.
    return colourSource != nullptr ? colourSource->findColour(colourId) : juce::Colours::transparentBlack;
}

void ProgramListView::paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected,
                                         const ProgramListDropFeedback& drop)
{
    // Here row is the table row, handed to the shared painter together with the total row count.
    if (colourSource != nullptr)
        paintListRowBackground(g, *colourSource, row, getNumRows(), width, height, selected, drop);
}

void ProgramListView::paintCell(juce::Graphics& g, int programNumber, int columnId, int width, int height,
                                bool selected)
{
    // Name and microtuning cells are drawn by their own components. Unknown ids are skipped.
    if (columns.find(columnId) == nullptr || columnId == nameColumn || columnId == microtuningColumn)
        return;
    g.setColour(colourOf(selected ? SolmiraColours::text : SolmiraColours::listRowText));
    columns.paintText(g, columnId, paintedText(textsOf(programNumber), columnId), width, height);
}

juce::Component* ProgramListView::refreshComponentForCell(int programNumber, int columnId, bool selected,
                                                          juce::Component* existing)
{
    // Plain columns need no component. Any component left from the cell's earlier column is
    // deleted here, as JUCE expects of the model.
    if (columnId != nameColumn && columnId != microtuningColumn)
    {
        delete existing;
        return nullptr;
    }
    // A wrapper handed back by the table is reused; anything else is replaced. A new wrapper is
    // wired to this view only once, for edits and mouse events.
    auto* wrapper = dynamic_cast<ProgramListItemComponentWrapper*>(existing);
    if (wrapper == nullptr)
    {
        delete existing;
        wrapper = new ProgramListItemComponentWrapper();
        wrapper->getLabel().addListener(this);
        wrapper->getLabel().setItemMouseListener(this);
        wrapper->getComboBox().addListener(this);
        wrapper->getComboBox().setItemMouseListener(this);
    }
    if (columnId == nameColumn)
        wrapper->showLabel().showRow(programNumber, selected, textsOf(programNumber).name);
    else
        wrapper->showComboBox().showRow(programNumber, selected, library.program(programNumber).tuningIndex());
    return wrapper;
}

void ProgramListView::itemMouseDown(int programNumber, const juce::MouseEvent& e)
{
    // Relayed by program number to each listener, since the cell's own component takes the mouse
    // from the table row.
    callListeners([&](ProgramListViewListener& l) { l.programListItemMouseDown(programNumber, e); });
}

void ProgramListView::itemMouseDrag(int programNumber, const juce::MouseEvent& e)
{
    callListeners([&](ProgramListViewListener& l) { l.programListItemMouseDrag(programNumber, e); });
}

void ProgramListView::itemMouseUp(int programNumber, const juce::MouseEvent& e)
{
    callListeners([&](ProgramListViewListener& l) { l.programListItemMouseUp(programNumber, e); });
}

void ProgramListView::labelTextChanged(juce::Label* label)
{
    // Only row labels carry a program number; other labels are ignored.
    auto* item = dynamic_cast<ProgramListItemLabel*>(label);
    if (item == nullptr)
        return;
    const auto program = item->getProgramNumber();
    // A rejected rename puts back the library's current name. The name is set without
    // notification, so this method is not entered again.
    if (controller.renameProgram(program, label->getText()) ==
        application::ProgramListController::RenameResult::rejected)
        label->setText(library.program(program).getName(), juce::dontSendNotification);
}

void ProgramListView::editorShown(juce::Label*, juce::TextEditor& editor)
{
    const auto text = colourOf(SolmiraColours::brightText);
    editor.setColour(juce::TextEditor::textColourId, text);
    editor.setColour(juce::TextEditor::highlightColourId, colourOf(SolmiraColours::listEditHighlight));
    editor.setColour(juce::TextEditor::highlightedTextColourId, text);
    for (const auto id : {juce::TextEditor::backgroundColourId, juce::TextEditor::outlineColourId,
                          juce::TextEditor::focusedOutlineColourId, juce::TextEditor::shadowColourId})
        editor.setColour(id, juce::Colours::transparentBlack);
    // The colour ids affect text added later, so the text already in the editor is recoloured
    // here.
    editor.applyColourToAllText(text);
}

void ProgramListView::comboBoxChanged(juce::ComboBox* comboBox)
{
    // Subtracting 1 undoes the +1 of the box's item ids. A refresh selects without notification
    // and so does not reach this method.
    if (auto* item = dynamic_cast<ProgramListItemComboBox*>(comboBox))
        controller.setMicrotuning(item->getProgramNumber(), comboBox->getSelectedId() - 1);
}
} // namespace solmira::ui
