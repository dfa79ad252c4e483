#include "ui/preset/PresetListComponent.h"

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

constexpr juce::uint32 linesArgb = 0x80ffffff;
constexpr int textX = 5;
constexpr int hintGap = 8;

/** A name at the left and, where there is room after it, a quieter hint at the right (the number of
    programs of a preset, the category of a program), in the colours of the item's tree. */
void drawNameAndHint(juce::Graphics& g, const juce::TreeViewItem& item, const juce::String& name,
                     const juce::String& hint, int width, int height)
{
    const auto* tree = item.getOwnerView();
    if (tree == nullptr)
        return;
    const auto font = FontLibrary::getInstance()->getFont("PresetListItemProgram");
    g.setFont(font);
    const auto nameWidth = juce::jmin(width - textX, font.getStringWidth(name) + 1);
    g.setColour(tree->findColour(Id::text));
    g.drawText(name, textX, 0, nameWidth, height, juce::Justification::centredLeft, false);
    const auto hintWidth = font.getStringWidth(hint) + 1;
    if (hint.isNotEmpty() && textX + nameWidth + hintGap + hintWidth <= width - textX)
    {
        g.setColour(tree->findColour(Id::listRowText));
        g.drawText(hint, width - textX - hintWidth, 0, hintWidth, height, juce::Justification::centredRight, false);
    }
}

/** One program of a preset: "[001] Name", selected makes it current, dragged carries the selection. */
class PresetDataItem : public juce::TreeViewItem
{
public:
    PresetDataItem(int presetIndex, int programIndex, int height)
        : presetIndex(presetIndex)
        , programIndex(programIndex)
        , height(height)
    {
    }

    bool mightContainSubItems() override { return false; }
    int getItemHeight() const override { return height; }
    juce::String getUniqueName() const override
    {
        return "Preset:" + juce::String(presetIndex) + "-" + juce::String(programIndex);
    }

    void paintItem(juce::Graphics& g, int width, int itemHeight) override
    {
        if (auto* tree = getOwnerView(); tree != nullptr && isSelected())
            g.fillAll(tree->findColour(juce::TreeView::selectedItemBackgroundColourId));
        const auto& program = data::DataCenter::getInstance()->presetProgram(presetIndex, programIndex);
        const auto name = juce::String::formatted("[%03d] ", programIndex + 1) + program.getName();
        const auto category =
            data::ProgramData::parameterText(program.getRecord(), data::ProgramParameterTable::category);
        drawNameAndHint(g, *this, name, category, width, itemHeight);
    }

    void itemSelectionChanged(bool isNowSelected) override
    {
        if (isNowSelected)
            data::CurrentProgramData::getInstance()->selectPresetProgram(presetIndex, programIndex);
    }

    juce::var getDragSourceDescription() override
    {
        auto* tree = getOwnerView();
        if (tree == nullptr)
            return {};
        std::vector<int> codes;
        for (int i = 0; i < tree->getNumSelectedItems(); ++i)
            if (const auto* leaf = dynamic_cast<PresetDataItem*>(tree->getSelectedItem(i)))
                codes.push_back(application::PresetDataDragItem::code(leaf->presetIndex, leaf->programIndex));
        return codes.empty() ? juce::var() : application::PresetDataDragItem::describe(codes);
    }

private:
    const int presetIndex;
    const int programIndex;
    const int height;
};

/** One installed preset: its name, and how many programs it shows. */
class PresetRootItem : public juce::TreeViewItem
{
public:
    PresetRootItem(int presetIndex, int height)
        : presetIndex(presetIndex)
        , height(height)
    {
    }

    bool mightContainSubItems() override { return true; }
    int getItemHeight() const override { return height; }
    juce::String getUniqueName() const override
    {
        const auto& information = data::DataCenter::getInstance()->preset(presetIndex).information;
        return information.name.isNotEmpty() ? information.name : information.dataID;
    }

    void paintItem(juce::Graphics& g, int width, int itemHeight) override
    {
        drawNameAndHint(g, *this, getUniqueName(), juce::String(getNumSubItems()), width, itemHeight);
    }

private:
    const int presetIndex;
    const int height;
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
    lookAndFeel.setColour(Id::listRowText, juce::Colour(SolmiraColours::listRowTextArgb));
    setLookAndFeel(&lookAndFeel);
    searchField.setTextToShowWhenEmpty(localisation::getLocalisedString("PresetWindowSearchHint"),
                                       findColour(Id::listRowText));
    searchField.setTitle(localisation::getLocalisedString("PresetWindowSearchHint"));
    searchField.setIndents(6, 5);
    searchField.onTextChange = [this] { rebuildTree(); };
    searchField.onEscapeKey = [this]
    {
        searchField.clear();
        rebuildTree();
    };
    addAndMakeVisible(searchField);

    tree.setRootItemVisible(false);
    tree.setMultiSelectEnabled(true);
    tree.setColour(juce::TreeView::linesColourId, juce::Colour(linesArgb));
    addAndMakeVisible(tree);
    setSize(initialWidth, initialHeight);

    filter.build(data::DataCenter::getInstance()->getPresets());
    rebuildTree();
    data::PresetDataChangeBroadcaster::getInstance()->addListener(this);
    preferences::PreferencesDataChangeBroadcaster::getInstance()->addListener(this);
}

PresetListComponent::~PresetListComponent()
{
    preferences::PreferencesDataChangeBroadcaster::getInstance()->removeListener(this);
    data::PresetDataChangeBroadcaster::getInstance()->removeListener(this);
    tree.setRootItem(nullptr);
    root.reset();
    setLookAndFeel(nullptr);
}

void PresetListComponent::rebuildTree()
{
    const auto query = searchField.getText().trim();
    if (root != nullptr && !treeIsFiltered)
        opennessBeforeSearch = tree.getOpennessState(false);

    tree.setRootItem(nullptr);
    root = std::make_unique<RootItem>();
    root->setLinesDrawnForSubItems(false);
    const auto rowHeight = preferredListRowHeight();
    const auto& presets = data::DataCenter::getInstance()->getPresets();
    for (int i = 0; i < presets.count(); ++i)
    {
        const auto programs = filter.matchingPrograms(i, query);
        if (programs.empty() && query.isNotEmpty())
            continue;
        auto* preset = new PresetRootItem(i, rowHeight);
        root->addSubItem(preset);
        preset->setLinesDrawnForSubItems(true);
        for (const auto k : programs)
            preset->addSubItem(new PresetDataItem(i, k, rowHeight));
    }
    tree.setRootItem(root.get());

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
    searchField.setBounds(area.removeFromTop(searchFieldHeight).reduced(2));
    tree.setBounds(area);
}
} // namespace solmira::ui
