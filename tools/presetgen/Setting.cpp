/*
 * Appends second's settings after first's, which is taken by value.
 */
#include "Setting.h"

Settings operator+(Settings first, const Settings& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
