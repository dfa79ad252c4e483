#pragma once

namespace solmira::data
{
/** The base of every data object of the model; it carries nothing but a virtual destructor. */
class Data
{
public:
    virtual ~Data() = default;
};
} // namespace solmira::data
