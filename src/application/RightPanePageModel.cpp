#include "application/RightPanePageModel.h"

namespace x40718_ui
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
} // namespace x40718_ui
