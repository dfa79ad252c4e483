#pragma once

#include "data/program/ParameterId.h"

#include <vector>

/** One line of a sound designer's sheet: a row of the parameter tables and what to set it to,
    either a number in the row's range or, for a list or switch, the text the row shows ("SAW",
    "16'", "REVERB", "On").
*/
struct Setting
{
    Setting(solmira::data::ParameterId row, int number) noexcept
        : id(row)
        , value(number)
    {
    }

    Setting(solmira::data::ParameterId row, const char* shownText) noexcept
        : id(row)
        , entry(shownText)
    {
    }

    solmira::data::ParameterId id;
    int value = 0;
    /** The text to choose; nullptr when value is meant. */
    const char* entry = nullptr;
};

/** A sheet of settings, applied in order. */
using Settings = std::vector<Setting>;

/** The settings of first followed by those of second, so that a program can add a shared piece
    (an effect, an envelope) to its own settings.
*/
Settings operator+(Settings first, const Settings& second);
