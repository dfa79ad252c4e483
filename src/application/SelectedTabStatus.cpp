/*
 * Stores any tab index and signals observers on every call, repeats included.
 */
#include "application/SelectedTabStatus.h"

namespace solmira::application
{
SelectedTabStatus::SelectedTabStatus() = default;
SelectedTabStatus::~SelectedTabStatus() = default;

void SelectedTabStatus::setTab(int index)
{
    tab = index;
    signalChange();
}
} // namespace solmira::application
