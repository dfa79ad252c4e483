/*
 * Shows a ProgramCompareModel as a table. rebuild() flattens the model's rows into the lines
 * vector, putting a caption line in front of each part, and the table's paint callbacks draw from
 * that vector by row number. The toggle, setSubjects and both broadcasters' change callbacks all
 * go through rebuild(). rebuild() also refreshes the two program column titles and the difference
 * count. The component registers with both broadcasters in its constructor, and its destructor
 * leaves them and takes tableLook off the table.
 */
#include "ui/compare/ProgramCompareComponent.h"

#include "localisation/LocalisationTable.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/programlist/ListStyle.h"

namespace solmira::ui
{
namespace
{
using Part = application::ProgramComparisonRow::Part;

// Column ids start at 1 because the table header does not accept 0 as a column id.
enum Column
{
    nameColumn = 1,
    firstColumn,
    secondColumn
};

constexpr int nameColumnWidth = 170;
constexpr int programColumnWidth = 210;
constexpr int margin = 8;
constexpr int differenceBarWidth = 3;

// Gives the localisation key for the caption line that rebuild() puts above each part's rows.
const char* captionId(Part part)
{
    switch (part)
    {
    case Part::common:
        return "CompareCommon";
    case Part::mainTimbre:
        return "CompareMainTimbre";
    case Part::subTimbre:
        return "CompareSubTimbre";
    case Part::texts:
        return "CompareTexts";
    case Part::undescribedBytes:
        return "CompareUndescribedBytes";
    }
    return "";
}
} // namespace

ProgramCompareComponent::ProgramCompareComponent(application::ProgramCompareModel compared)
    : model(compared)
{
    onlyDifferences.setButtonText(localisation::getLocalisedString("CompareOnlyDifferences"));
    onlyDifferences.setColour(juce::ToggleButton::textColourId, findColour(SolmiraColours::text));
    onlyDifferences.setColour(juce::ToggleButton::tickColourId, findColour(SolmiraColours::accent));
    // The filter lives in the model, so a click changes the model first and then rebuilds the
    // lines from the rows it now gives.
    onlyDifferences.onClick = [this]
    {
        model.setOnlyDifferences(onlyDifferences.getToggleState());
        rebuild();
    };
    addAndMakeVisible(onlyDifferences);

    differenceCount.setJustificationType(juce::Justification::centredRight);
    differenceCount.setColour(juce::Label::textColourId, findColour(SolmiraColours::text));
    addAndMakeVisible(differenceCount);

    auto& header = table.getHeader();
    // No column sorts: the row order comes from the model, and each caption must stay directly
    // above its part's rows.
    const auto fixed = juce::TableHeaderComponent::notSortable;
    header.addColumn(localisation::getLocalisedString("CompareParameter"), nameColumn, nameColumnWidth, 80, 400, fixed);
    // The program columns start untitled; rebuild() names them from model.titleOf(0) and
    // titleOf(1).
    header.addColumn({}, firstColumn, programColumnWidth, 80, 600, fixed);
    header.addColumn({}, secondColumn, programColumnWidth, 80, 600, fixed);
    // Stretching makes the three columns share the table's width instead of scrolling sideways,
    // which is why only the vertical scroll bar is shown below.
    header.setStretchToFitActive(true);
    header.setPopupMenuActive(false);
    applyHeaderColours(header);
    table.setLookAndFeel(&tableLook);
    table.setHeaderHeight(listHeaderHeight);
    table.setRowHeight(rowHeight);
    table.getViewport()->setScrollBarsShown(true, false);
    table.setColour(juce::ListBox::backgroundColourId, findColour(SolmiraColours::listBackground));
    addAndMakeVisible(table);

    // From here on any library or preset change rebuilds the lines; the destructor removes both
    // listeners.
    data::DataChangeBroadcaster::getInstance()->addListener(this);
    data::PresetDataChangeBroadcaster::getInstance()->addListener(this);
    // The start width is 170 + 2 × 210 + 20 = 610, the three columns plus room for the scroll bar.
    setSize(nameColumnWidth + 2 * programColumnWidth + 20, 640);
    rebuild();
}

ProgramCompareComponent::~ProgramCompareComponent()
{
    // The table's look is tableLook, so the table lets go of it before the members are destroyed.
    table.setLookAndFeel(nullptr);
    data::DataChangeBroadcaster::getInstance()->removeListener(this);
    data::PresetDataChangeBroadcaster::getInstance()->removeListener(this);
}

void ProgramCompareComponent::setSubjects(application::ProgramCompareModel::Subject first,
                                          application::ProgramCompareModel::Subject second)
{
    // A fresh model is built for the new pair, and it starts without the toggle's setting, so the
    // setting is copied over from the toggle before rebuilding.
    model = application::ProgramCompareModel(first, second);
    model.setOnlyDifferences(onlyDifferences.getToggleState());
    rebuild();
}

// Each row is moved into a line. A caption line comes first whenever the part changes; it carries
// the localised caption as its name, empty values and differs false. For example, rows common,
// common, mainTimbre become caption, row, row, caption, row.
void ProgramCompareComponent::rebuild()
{
    lines.clear();
    // The optional starts empty and so never equals a part, which makes the first row always get a
    // caption.
    std::optional<Part> part;
    for (auto& row : model.rows())
    {
        if (part != row.part)
        {
            part = row.part;
            lines.push_back({true, {row.part, localisation::getLocalisedString(captionId(row.part)), {}, {}, false}});
        }
        lines.push_back({false, std::move(row)});
    }
    auto& header = table.getHeader();
    header.setColumnName(firstColumn, model.titleOf(0));
    header.setColumnName(secondColumn, model.titleOf(1));
    // The "{count}" placeholder in the localised text is replaced by the model's count of
    // differing rows.
    differenceCount.setText(localisation::getLocalisedString("CompareDifferenceCount")
                                .replace("{count}", juce::String(model.countDifferences())),
                            juce::dontSendNotification);
    // updateContent makes the table ask getNumRows again, since the number of lines can change
    // with every rebuild.
    table.updateContent();
    table.repaint();
}

void ProgramCompareComponent::dataChanged()
{
    rebuild();
}

void ProgramCompareComponent::presetDataChanged()
{
    rebuild();
}

int ProgramCompareComponent::getNumRows()
{
    return static_cast<int>(lines.size());
}

void ProgramCompareComponent::paintRowBackground(juce::Graphics& g, int rowNumber, int width, int height, bool)
{
    // Row numbers outside the lines draw nothing.
    if (!juce::isPositiveAndBelow(rowNumber, getNumRows()))
        return;
    const auto& line = lines[static_cast<std::size_t>(rowNumber)];
    // paintCell skips captions, so a caption's whole text is drawn here across the full row width,
    // in bold on the panel colour.
    if (line.isCaption)
    {
        g.fillAll(findColour(SolmiraColours::panelBackground));
        g.setColour(findColour(SolmiraColours::brightText));
        g.setFont(juce::Font(13.0f, juce::Font::bold));
        g.drawText(line.row.name, juce::Rectangle<int>(0, 0, width, height).reduced(margin, 0),
                   juce::Justification::centredLeft, true);
        return;
    }
    // A differing row gets the tinted fill and a 3 px accent bar at its left edge.
    if (line.row.differs)
    {
        g.fillAll(findColour(SolmiraColours::compareDifferenceRow));
        g.setColour(findColour(SolmiraColours::accent));
        g.fillRect(0, 0, differenceBarWidth, height);
    }
    // Every non-caption row ends with a faint separator on its bottom pixel.
    g.setColour(findColour(SolmiraColours::panelBackground).withAlpha(0.5f));
    g.drawHorizontalLine(height - 1, 0.0f, static_cast<float>(width));
}

void ProgramCompareComponent::paintCell(juce::Graphics& g, int rowNumber, int columnId, int width, int height, bool)
{
    if (!juce::isPositiveAndBelow(rowNumber, getNumRows()))
        return;
    const auto& line = lines[static_cast<std::size_t>(rowNumber)];
    if (line.isCaption)
        return;
    const auto area = juce::Rectangle<int>(0, 0, width, height).reduced(margin, 0);
    const auto& row = line.row;
    // The column id picks the text: the name, the first program's value, or the second's for any
    // other id.
    const auto& text = columnId == nameColumn ? row.name : columnId == firstColumn ? row.first : row.second;
    g.setColour(findColour(row.differs ? SolmiraColours::brightText : SolmiraColours::listRowText));
    // The values of undescribed bytes use a monospaced font; their name column keeps the plain
    // font.
    if (row.part == Part::undescribedBytes && columnId != nameColumn)
        g.setFont(juce::Font(juce::Font::getDefaultMonospacedFontName(), 13.0f, juce::Font::plain));
    else
        g.setFont(juce::Font(13.0f));
    g.drawText(text, area, juce::Justification::centredLeft, true);
}

void ProgramCompareComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(SolmiraColours::panelBackground));
}

void ProgramCompareComponent::resized()
{
    auto area = getLocalBounds();
    // The top 36 px strip, inset by 8 px at the sides and 6 px at top and bottom, holds the toggle
    // and the count; the table takes everything below it.
    auto bar = area.removeFromTop(barHeight).reduced(margin, 6);
    // The toggle gets half the bar but never less than 180 px; the right-aligned count takes the
    // rest.
    onlyDifferences.setBounds(bar.removeFromLeft(juce::jmax(180, bar.getWidth() / 2)));
    differenceCount.setBounds(bar);
    table.setBounds(area);
}
} // namespace solmira::ui
