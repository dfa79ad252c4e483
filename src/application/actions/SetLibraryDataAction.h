#pragma once

#include "application/DataEditAction.h"
#include "data/library/LibraryData.h"

#include <memory>

namespace solmira::application
{
/** Replaces the whole library by the library assignment rule (the tunings keep their texts); undo
    assigns the old library back by the same rule. */
class SetLibraryDataAction : public DataEditAction
{
public:
    explicit SetLibraryDataAction(const data::LibraryData& library);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 367560; }

private:
    const std::unique_ptr<const data::LibraryData> newLibrary;
    std::unique_ptr<data::LibraryData> oldLibrary;
};
} // namespace solmira::application
