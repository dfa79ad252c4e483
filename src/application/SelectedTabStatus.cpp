#include "application/SelectedTabStatus.h"

namespace ui
{
SelectedTabStatus::SelectedTabStatus() = default;
SelectedTabStatus::~SelectedTabStatus() = default;

void SelectedTabStatus::setTab(int index)
{
    tab = index;
    signalChange();
}
} // namespace ui
