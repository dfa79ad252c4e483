/*
 * Stores the shown page and signals observers only when setPage receives a different value; any
 * int is accepted.
 */
#include "application/RightPanePageModel.h"

namespace solmira::application
{
RightPanePageModel::RightPanePageModel() = default;
RightPanePageModel::~RightPanePageModel() = default;

void RightPanePageModel::setPage(int newPage)
{
    if (newPage == page)
        return;
    page = newPage;
    signalChange();
}
} // namespace solmira::application
