#pragma once

#include "application/userunit/UserUnitFamily.h"
#include "ui/userunit/UserListViewInterface.h"

namespace solmira::ui
{
/** The columns and cells of a user unit list: the slot number, and the name, version and API
    version of the unit in the slot, or "---" for an empty slot. Reads the slots on every paint.
    Message thread only. */
class UserListView : public UserListViewInterface
{
public:
    enum ColumnId
    {
        numberColumn = 1,
        nameColumn,
        versionColumn,
        apiColumn
    };

    /** The text of a cell without a unit to show. */
    static constexpr const char* noUnitText = "---";

    /** data must outlive the view. */
    UserListView(const application::UserUnitFamily& family, const data::UserData& data);

    int getNumRows() const override { return family.slotCount; }
    const ListColumns& getColumns() const override;
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected,
                            const ProgramListDropFeedback&) override;
    void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;

    /** What a cell shows as text. */
    juce::String cellText(int row, int columnId) const;

    /** Where the list's colours come from: the component the rows belong to. */
    void setColourSource(juce::Component* component) noexcept { colourSource = component; }

    const application::UserUnitFamily& getFamily() const noexcept { return family; }

private:
    const application::UserUnitFamily& family;
    const data::UserData& data;
    juce::Component* colourSource = nullptr;
};

using UserOscListView = application::OfUnitKind<UserListView, data::UserUnitKind::oscillator>;
using UserModFXListView = application::OfUnitKind<UserListView, data::UserUnitKind::modulationEffect>;
using UserDelFXListView = application::OfUnitKind<UserListView, data::UserUnitKind::delayEffect>;
using UserRevFXListView = application::OfUnitKind<UserListView, data::UserUnitKind::reverbEffect>;
} // namespace solmira::ui
