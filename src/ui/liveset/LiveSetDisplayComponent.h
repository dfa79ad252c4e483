#pragma once

#include "application/liveset/LiveSetEditController.h"
#include "data/DataChangeBroadcaster.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** One live set entry: the number and name of the program it points to. Takes programs dragged from
    the program list and other entries (swapped, or copied with Ctrl); a double-click empties it. */
class LiveSetDisplayComponent : public juce::Component, public juce::DragAndDropTarget, private data::DataChangeObserver
{
public:
    static constexpr int width = 84;
    static constexpr int height = 40;
    /** The pointer travel (horizontal plus vertical pixels) that starts a drag. */
    static constexpr int dragStartDistance = 4;

    LiveSetDisplayComponent(int liveSet, int entry, application::LiveSetEditController& controller);
    ~LiveSetDisplayComponent() override;

    const juce::String& getNumberText() const noexcept { return numberText; }
    const juce::String& getNameText() const noexcept { return nameText; }

    void paint(juce::Graphics&) override;
    void mouseEnter(const juce::MouseEvent&) override;
    void mouseExit(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseDoubleClick(const juce::MouseEvent&) override;
    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    bool isInterestedInDragSource(const SourceDetails&) override;
    void itemDragEnter(const SourceDetails&) override;
    void itemDragExit(const SourceDetails&) override;
    void itemDropped(const SourceDetails&) override;

private:
    void dataChanged() override { refreshTexts(); }
    void refreshTexts();
    void setDragOver(bool over);

    const int liveSet;
    const int entry;
    application::LiveSetEditController& controller;
    int shownProgram = -1;
    juce::String numberText;
    juce::String nameText;
    bool hover = false;
    bool dragOver = false;
    bool dragStarted = false;
    juce::Point<int> enterPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LiveSetDisplayComponent)
};
} // namespace solmira::ui
