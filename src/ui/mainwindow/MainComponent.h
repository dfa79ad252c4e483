#pragma once

#include "ui/lookandfeel/DefaultLookAndFeel.h"
#include "ui/mainwindow/CustomTabbedComponent.h"
#include "ui/mainwindow/HeaderComponent.h"

namespace solmira::ui
{
/** The main window's content: the header above the six page tabs. Takes dropped library, program
    and preset files. */
class MainComponent : public juce::Component,
                      public juce::DragAndDropContainer,
                      public juce::FileDragAndDropTarget,
                      private juce::ApplicationCommandManagerListener
{
public:
    static constexpr int headerHeight = 85;
    static constexpr int tabBarDepth = 30;
    /** The page captions, in tab order; fixed English texts. */
    static constexpr const char* pageNames[] = {"PROGRAM",       "USER OSCILLATORS", "USER MODULATION FX",
                                                "USER DELAY FX", "USER REVERB FX",   "MICROTUNING"};

    MainComponent();
    ~MainComponent() override;

    HeaderComponent& getHeader() noexcept { return header; }
    CustomTabbedComponent& getTabs() noexcept { return tabs; }
    /** Shows the PROGRAM page and puts the keyboard in its find field (Ctrl+F). */
    void focusProgramFind();

    void paint(juce::Graphics&) override;
    void resized() override;

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

private:
    void applicationCommandInvoked(const juce::ApplicationCommandTarget::InvocationInfo&) override {}
    void applicationCommandListChanged() override { updateCommandStates(); }
    void updateCommandStates();

    DefaultLookAndFeel lookAndFeel;
    HeaderComponent header;
    CustomTabbedComponent tabs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainComponent)
};
} // namespace solmira::ui
