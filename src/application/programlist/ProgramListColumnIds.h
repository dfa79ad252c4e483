#pragma once

namespace solmira::application
{
/** The program list's columns, numbered as its column ids; the view, its state and its orders
    share them by deriving from this. */
struct ProgramListColumnIds
{
    enum ColumnId
    {
        numberColumn = 1,
        nameColumn,
        categoryColumn,
        likeColumn,
        timbreColumn,
        vco1Column,
        vco2Column,
        multiColumn,
        microtuningColumn
    };
};
} // namespace solmira::application
