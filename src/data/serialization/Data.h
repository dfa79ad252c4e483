#pragma once

namespace data
{
/** The base of every data object of the model; it carries nothing but a virtual destructor. */
class Data
{
public:
    virtual ~Data() = default;
};
} // namespace data
