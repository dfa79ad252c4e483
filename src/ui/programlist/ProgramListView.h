#pragma once

#include "application/programlist/ProgramListColumnIds.h"
#include "application/programlist/ProgramListController.h"
#include "base/ListenerHolder.h"
#include "data/program/ProgramListTexts.h"
#include "ui/programlist/ProgramListItemMouseListener.h"
#include "ui/programlist/ProgramListViewInterface.h"

#include <optional>

namespace solmira::ui
{
/** The program list's columns and cells: paints the plain cells, keeps the name label and the
    tuning box of the others, and hands the user's renames and tuning choices to the controller.

    Each row's texts are worked out once and kept until the row's program record changes, so that
    scrolling and repainting read no parameter tables. Message thread only.
*/
class ProgramListView : public ProgramListViewInterface,
                        public base::ListenerHolder<ProgramListViewListener>,
                        private ProgramListItemMouseListener,
                        private juce::Label::Listener,
                        private juce::ComboBox::Listener,
                        public application::ProgramListColumnIds
{
public:
    ProgramListView(data::LibraryData& library, application::ProgramListController& controller);
    ~ProgramListView() override;

    int getNumRows() const override { return data::LibraryData::programCount; }
    const data::LibraryData& getLibrary() const noexcept { return library; }
    const ListColumns& getColumns() const override;
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected,
                            const ProgramListDropFeedback&) override;
    void paintCell(juce::Graphics&, int programNumber, int columnId, int width, int height, bool selected) override;
    juce::Component* refreshComponentForCell(int programNumber, int columnId, bool selected,
                                             juce::Component* existing) override;

    /** A click on a cell of a program already selected alone: the CATEGORY cell offers the nine
        categories beside cellArea (screen coordinates), the LIKE cell toggles the mark. */
    void editCellInPlace(int programNumber, int columnId, juce::Rectangle<int> cellArea);

    /** The programs whose records differ from those the list last showed; they are shown anew. */
    std::vector<int> takeChangedPrograms();

    /** Where the list's colours come from: the component the rows belong to. */
    void setColourSource(juce::Component* component) noexcept { colourSource = component; }

private:
    struct ShownProgram
    {
        data::ProgramData::Record record{};
        std::optional<data::ProgramListTexts> texts;
    };

    const data::ProgramListTexts& textsOf(int programNumber);
    juce::Colour colourOf(int colourId) const;

    void itemMouseDown(int programNumber, const juce::MouseEvent&) override;
    void itemMouseDrag(int programNumber, const juce::MouseEvent&) override;
    void itemMouseUp(int programNumber, const juce::MouseEvent&) override;
    void labelTextChanged(juce::Label*) override;
    void editorShown(juce::Label*, juce::TextEditor&) override;
    void comboBoxChanged(juce::ComboBox*) override;

    data::LibraryData& library;
    application::ProgramListController& controller;
    std::vector<ShownProgram> shown;
    juce::Component* colourSource = nullptr;
    data::ProgramListTexts spareTexts;
};
} // namespace solmira::ui
