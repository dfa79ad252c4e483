/*
 * Construction adds nothing to the defaults; initializeLibrary hands the reset to the owned
 * library.
 */
#include "data/DataCenter.h"

namespace solmira::data
{
DataCenter::DataCenter() = default;
DataCenter::~DataCenter() = default;

void DataCenter::initializeLibrary()
{
    library.initialize();
}
} // namespace solmira::data
