/*
 * Shows the installed presets as a two-level tree under a search field: an invisible root, one
 * branch per preset and one leaf per matching program. rebuildTree throws the whole item tree away
 * and makes a new one from DataCenter's presets and the filter's matches. Items therefore hold
 * only indices and read their texts once, when they are made. Selecting leaves feeds the shared
 * PresetProgramSelection and makes the program current, and dragging packs every selected leaf
 * into one description. A preset data change re-indexes the filter before rebuilding, while
 * preference changes and search edits only rebuild the tree.
 */
#include "ui/preset/PresetListComponent.h"

#include "application/preset/PresetProgramSelection.h"
#include "application/programlist/PresetDataDragItem.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/program/ProgramParameterTable.h"
#include "localisation/LocalisationTable.h"
#include "ui/lookandfeel/FontLibrary.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/programlist/ListStyle.h"

namespace solmira::ui
{
namespace
{
using SolmiraColours::Id;

// textX is the inset at both the left and the right edge; hintGap is the least space kept between
// the name and the hint.
constexpr int textX = 5;
constexpr int hintGap = 8;

/** A row of the tree: a name at the left and, where there is room after it, a quieter hint at the
    right (the number of programs of a preset, the category of a program), in the colours of the
    item's tree. The texts are made with the item, when the tree is built from the data. */
class PresetTextItem : public juce::TreeViewItem
{
public:
    PresetTextItem(juce::String nameText, juce::String hintText, int height)
        : name(std::move(nameText))
        , hint(std::move(hintText))
        , height(height)
    {
    }

    int getItemHeight() const override { return height; }

    void paintItem(juce::Graphics& g, int width, int itemHeight) override
    {
        const auto* tree = getOwnerView();
        if (tree == nullptr)
            return;
        const auto font = FontLibrary::getInstance()->getFont("PresetListItemProgram");
        g.setFont(font);
        // The name's box is its measured width plus one pixel, but never wider than the row past
        // the left inset.
        const auto nameWidth = juce::jmin(width - textX, font.getStringWidth(name) + 1);
        g.setColour(tree->findColour(Id::text));
        g.drawText(name, textX, 0, nameWidth, itemHeight, juce::Justification::centredLeft, false);
        const auto hintWidth = font.getStringWidth(hint) + 1;
        // The hint is drawn only when it fits whole after the name, the gap and the right inset.
        // With width 200, a name 120 wide and a hint 40 wide, 5 + 120 + 8 + 40 = 173 is at most
        // 195, so the hint shows. A hint 70 wide would need 203 and is left out rather than
        // overlapping the name.
        if (hint.isNotEmpty() && textX + nameWidth + hintGap + hintWidth <= width - textX)
        {
            g.setColour(tree->findColour(Id::listRowText));
            g.drawText(hint, width - textX - hintWidth, 0, hintWidth, itemHeight, juce::Justification::centredRight,
                       false);
        }
    }

protected:
    const juce::String name;

private:
    const juce::String hint;
    const int height;
};

/** One program of a preset: "[001] Name", selected makes it current, dragged carries the selection. */
class PresetDataItem : public PresetTextItem
{
public:
    // Name and category are read from DataCenter only here, so an item shows later edits only
    // after the tree is rebuilt.
    PresetDataItem(int presetIndex, int programIndex, int height)
        : PresetTextItem(nameOf(presetIndex, programIndex), categoryOf(presetIndex, programIndex), height)
        , presetIndex(presetIndex)
        , programIndex(programIndex)
    {
    }

    bool mightContainSubItems() override { return false; }
    juce::String getUniqueName() const override
    {
        // Both indices go into the name, so no two leaves share one in the tree's saved openness
        // state.
        return "Preset:" + juce::String(presetIndex) + "-" + juce::String(programIndex);
    }

    void paintItem(juce::Graphics& g, int width, int itemHeight) override
    {
        // Only leaves fill a selection background, and they do it before the shared text painting
        // so the text lands on top.
        if (auto* tree = getOwnerView(); tree != nullptr && isSelected())
            g.fillAll(tree->findColour(juce::TreeView::selectedItemBackgroundColourId));
        PresetTextItem::paintItem(g, width, itemHeight);
    }

    void itemSelectionChanged(bool isNowSelected) override
    {
        // On deselection the shared selection is only touched if it exists, so a tree torn down at
        // shutdown does not create it again.
        if (!isNowSelected)
        {
            if (auto* selection = application::PresetProgramSelection::getInstanceWithoutCreating())
                selection->deselect({presetIndex, programIndex});
            return;
        }
        application::PresetProgramSelection::getInstance()->select({presetIndex, programIndex});
        data::CurrentProgramData::getInstance()->selectPresetProgram(presetIndex, programIndex);
    }

    juce::var getDragSourceDescription() override
    {
        auto* tree = getOwnerView();
        if (tree == nullptr)
            return {};
        // Every selected leaf is collected, not only this one, so dragging any selected leaf
        // carries the whole multi-selection. Selected branch items fail the cast and are skipped;
        // with no leaves left the drag gets an empty description.
        std::vector<int> codes;
        for (int i = 0; i < tree->getNumSelectedItems(); ++i)
            if (const auto* leaf = dynamic_cast<PresetDataItem*>(tree->getSelectedItem(i)))
                codes.push_back(application::PresetDataDragItem::code(leaf->presetIndex, leaf->programIndex));
        return codes.empty() ? juce::var() : application::PresetDataDragItem::describe(codes);
    }

private:
    static juce::String nameOf(int presetIndex, int programIndex)
    {
        const auto& program = data::DataCenter::getInstance()->presetProgram(presetIndex, programIndex);
        // Program numbers are shown 1-based and zero-padded to three digits: programIndex 4 gives
        // "[005] " before the name.
        return juce::String::formatted("[%03d] ", programIndex + 1) + program.getName();
    }

    static juce::String categoryOf(int presetIndex, int programIndex)
    {
        const auto& program = data::DataCenter::getInstance()->presetProgram(presetIndex, programIndex);
        return data::ProgramData::parameterText(program.getRecord(), data::ProgramParameterTable::category);
    }

    const int presetIndex;
    const int programIndex;
};

/** One installed preset: its name (the data ID when it has none), and how many programs it shows. */
class PresetRootItem : public PresetTextItem
{
public:
    PresetRootItem(int presetIndex, int programCount, int height)
        : PresetTextItem(nameOf(presetIndex), juce::String(programCount), height)
    {
    }

    bool mightContainSubItems() override { return true; }
    // A branch's unique name is its shown preset name, which is what the saved openness state is
    // keyed by.
    juce::String getUniqueName() const override { return name; }

private:
    static juce::String nameOf(int presetIndex)
    {
        const auto& information = data::DataCenter::getInstance()->preset(presetIndex).information;
        return information.name.isNotEmpty() ? information.name : information.dataID;
    }
};
} // namespace

/** The invisible root of the tree, which holds the presets. */
class PresetListComponent::RootItem : public juce::TreeViewItem
{
public:
    bool mightContainSubItems() override { return true; }
    juce::String getUniqueName() const override { return "Presets"; }
};

PresetListComponent::PresetListComponent()
{
    setLookAndFeel(&lookAndFeel);
    searchField.setTextToShowWhenEmpty(localisation::getLocalisedString("PresetWindowSearchHint"),
                                       findColour(Id::listRowText));
    searchField.setTitle(localisation::getLocalisedString("PresetWindowSearchHint"));
    searchField.setIndents(6, 5);
    // Every edit rebuilds the whole tree, which also clears the selection; Escape empties the
    // field and rebuilds straight away.
    searchField.onTextChange = [this] { rebuildTree(); };
    searchField.onEscapeKey = [this]
    {
        searchField.clear();
        rebuildTree();
    };
    addAndMakeVisible(searchField);

    tree.setRootItemVisible(false);
    tree.setMultiSelectEnabled(true);
    tree.setColour(juce::TreeView::linesColourId, findColour(Id::presetTreeLines));
    addAndMakeVisible(tree);
    setSize(initialWidth, initialHeight);

    // The filter has to be indexed before the first build, because rebuildTree asks it for each
    // preset's matches.
    filter.build(data::DataCenter::getInstance()->getPresets());
    rebuildTree();
    // Both listeners are removed in the destructor, before the tree and its items go.
    data::PresetDataChangeBroadcaster::getInstance()->addListener(this);
    preferences::PreferencesDataChangeBroadcaster::getInstance()->addListener(this);
}

PresetListComponent::~PresetListComponent()
{
    preferences::PreferencesDataChangeBroadcaster::getInstance()->removeListener(this);
    data::PresetDataChangeBroadcaster::getInstance()->removeListener(this);
    // The tree keeps a plain pointer to the root, so it is detached first and never holds a
    // deleted item.
    tree.setRootItem(nullptr);
    root.reset();
    // At shutdown the selection may be gone already; it is not made again for this.
    if (auto* selection = application::PresetProgramSelection::getInstanceWithoutCreating())
        selection->clear();
    setLookAndFeel(nullptr);
}

void PresetListComponent::rebuildTree()
{
    const auto query = searchField.getText().trim();
    // Openness is saved only while the tree shows everything, so the state a search forced open
    // never replaces the user's own; on the first build there is no root and nothing is saved.
    if (root != nullptr && !treeIsFiltered)
        opennessBeforeSearch = tree.getOpennessState(false);

    // The new tree starts with nothing selected.
    tree.setRootItem(nullptr);
    // The old leaves are about to be deleted, so the shared selection is cleared to match a new
    // tree that starts with nothing selected.
    application::PresetProgramSelection::getInstance()->clear();
    root = std::make_unique<RootItem>();
    root->setLinesDrawnForSubItems(false);
    // The row height is read on each build, which is why a preferences change only needs a
    // rebuild.
    const auto rowHeight = preferredListRowHeight();
    const auto& presets = data::DataCenter::getInstance()->getPresets();
    for (int i = 0; i < presets.count(); ++i)
    {
        const auto programs = filter.matchingPrograms(i, query);
        // Without a query every preset is listed, even one with no programs; with a query, presets
        // that have no match are left out.
        if (programs.empty() && query.isNotEmpty())
            continue;
        // Each item added with addSubItem is owned by its parent. The number shown is the count of
        // listed programs, so during a search it counts matches only.
        auto* preset = new PresetRootItem(i, (int) programs.size(), rowHeight);
        root->addSubItem(preset);
        preset->setLinesDrawnForSubItems(true);
        for (const auto k : programs)
            preset->addSubItem(new PresetDataItem(i, k, rowHeight));
    }
    tree.setRootItem(root.get());

    // During a search every listed preset opens so that its matches show. When the search ends,
    // the openness from before it comes back, so a preset the user had closed before typing is
    // closed again after Escape.
    treeIsFiltered = query.isNotEmpty();
    if (treeIsFiltered)
    {
        for (int i = 0; i < root->getNumSubItems(); ++i)
            root->getSubItem(i)->setOpen(true);
    }
    else if (opennessBeforeSearch != nullptr)
        tree.restoreOpennessState(*opennessBeforeSearch, false);
}

void PresetListComponent::presetDataChanged()
{
    filter.build(data::DataCenter::getInstance()->getPresets());
    rebuildTree();
}

void PresetListComponent::preferencesChanged()
{
    rebuildTree();
}

void PresetListComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(SolmiraColours::listBackground));
}

void PresetListComponent::resized()
{
    auto area = getLocalBounds();
    // The search field takes the top strip, inset by two pixels on each side, and the tree gets
    // the rest.
    searchField.setBounds(area.removeFromTop(searchFieldHeight).reduced(2));
    tree.setBounds(area);
}
} // namespace solmira::ui
