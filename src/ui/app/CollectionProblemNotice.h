#pragma once

#include "application/collection/CollectionRecorder.h"

namespace solmira::ui
{
/** Tells the user, once a session, that what the librarian opened, saved or received could not be
    added to the sound collection, and why. It waits for a moment without open dialogs; what comes
    while one is open is not shown then (the reason stays with the recorder). Message thread. */
class CollectionProblemNotice : private application::CollectionRecorderListener
{
public:
    CollectionProblemNotice();
    ~CollectionProblemNotice() override;

private:
    void collectionAdditionFailed() override;

    bool shown = false;
};
} // namespace solmira::ui
