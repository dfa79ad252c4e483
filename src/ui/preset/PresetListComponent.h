#pragma once

#include "application/preset/PresetProgramFilter.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "preferences/PreferencesDataChangeBroadcaster.h"
#include "ui/lookandfeel/DefaultLookAndFeel.h"

namespace solmira::ui
{
/** The preset window's content: a search field above the tree of the installed presets, one branch
    per preset with one leaf per listed program.

    Selecting a leaf makes that preset program current; dragging leaves carries them to the program
    list. Typing in the search field shows only the programs whose name or category holds every word
    typed. The tree is built anew whenever the presets are loaded again, the preferences change (row
    height) or the search text changes. Message thread only.
*/
class PresetListComponent : public juce::Component,
                            public juce::DragAndDropContainer,
                            private data::PresetDataChangeBroadcasterObserver,
                            private preferences::PreferencesDataChangeBroadcasterObserver
{
public:
    static constexpr int initialWidth = 250;
    static constexpr int initialHeight = 500;
    static constexpr int searchFieldHeight = 28;

    class RootItem;

    PresetListComponent();
    ~PresetListComponent() override;

    juce::TreeView& getTree() noexcept { return tree; }
    juce::TextEditor& getSearchField() noexcept { return searchField; }

    /** Builds the tree from the preset library and the search text. */
    void rebuildTree();

    void paint(juce::Graphics&) override;
    void resized() override;

private:
    void presetDataChanged() override;
    void preferencesChanged() override;

    DefaultLookAndFeel lookAndFeel;
    juce::TextEditor searchField;
    juce::TreeView tree{"Preset List"};
    std::unique_ptr<RootItem> root;
    application::PresetProgramFilter filter;
    // Which presets were open before a search opened every preset it found something in.
    std::unique_ptr<juce::XmlElement> opennessBeforeSearch;
    bool treeIsFiltered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PresetListComponent)
};
} // namespace solmira::ui
