#pragma once

#include "application/userunit/UserListController.h"
#include "preferences/PreferencesDataChangeBroadcaster.h"
#include "ui/lookandfeel/ProgramListLookAndFeel.h"
#include "ui/userunit/UserListComponent.h"
#include "ui/userunit/UserListView.h"

namespace solmira::ui
{
/** A user unit tab page: the list of one family's slots, bound to the data center's user data. Unit
    packages dropped onto a row load into consecutive slots from that row on. Follows the row height
    preference. Message thread only. */
class UserPaneComponent : public juce::Component,
                          public juce::DragAndDropContainer,
                          public juce::FileDragAndDropTarget,
                          private preferences::PreferencesDataChangeBroadcasterObserver
{
public:
    static constexpr int initialWidth = 790;
    static constexpr int initialHeight = 530;

    explicit UserPaneComponent(const application::UserUnitFamily& family);
    ~UserPaneComponent() override;

    UserListComponent& getList() noexcept { return list; }
    UserListView& getView() noexcept { return view; }
    int getRowHeight() const noexcept { return rowHeight; }

    void paint(juce::Graphics&) override;
    void resized() override;

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

private:
    void preferencesChanged() override;

    int rowHeight = 25;
    application::UserListController controller;
    UserListView view;
    ProgramListLookAndFeel lookAndFeel;
    UserListComponent list;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(UserPaneComponent)
};

using UserOscPaneComponent = application::OfUnitKind<UserPaneComponent, data::UserUnitKind::oscillator>;
using UserModFXPaneComponent = application::OfUnitKind<UserPaneComponent, data::UserUnitKind::modulationEffect>;
using UserDelFXPaneComponent = application::OfUnitKind<UserPaneComponent, data::UserUnitKind::delayEffect>;
using UserRevFXPaneComponent = application::OfUnitKind<UserPaneComponent, data::UserUnitKind::reverbEffect>;
} // namespace solmira::ui
