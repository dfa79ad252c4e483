#pragma once

#include "base/AsyncBroadcaster.h"
#include "base/Singleton.h"

namespace solmira::application
{
class RightPanePageModelObserver
{
public:
    /** Called on the message thread after the page changed. */
    virtual void rightPanePageChanged() = 0;
    virtual ~RightPanePageModelObserver() = default;
};

/** Which panel the lower pane of the PROGRAM page shows: the live set editor or the program
    information panel. Message thread only.
*/
class RightPanePageModel
    : public base::Singleton<RightPanePageModel>,
      public base::AsyncBroadcaster<RightPanePageModelObserver, &RightPanePageModelObserver::rightPanePageChanged>,
      public juce::DeletedAtShutdown
{
public:
    static constexpr int liveSetPage = 0;
    static constexpr int programInformationPage = 1;

    RightPanePageModel();
    ~RightPanePageModel() override;

    /** Shows another page; observers are told only when it differs. */
    void setPage(int newPage);
    int getPage() const noexcept { return page; }

private:
    int page = liveSetPage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(RightPanePageModel)
};
} // namespace solmira::application
