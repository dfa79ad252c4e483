/*
 * Fills a combo box with tuning names in list order. It converts each index to its stored value
 * before looking up the name and gives each item the id index + 1.
 */
#include "ui/tuning/TuningChoice.h"

#include "data/program/TuningList.h"

namespace solmira::ui
{
void addTuningNames(juce::ComboBox& box, int count)
{
    using data::TuningList;
    for (int index = 0; index < count; ++index)
        box.addItem(TuningList::name(TuningList::storedValueOf(index)), index + 1);
}
} // namespace solmira::ui
