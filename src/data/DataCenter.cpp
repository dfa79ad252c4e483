#include "data/DataCenter.h"

namespace x40718_data
{
DataCenter::DataCenter() = default;
DataCenter::~DataCenter() = default;

void DataCenter::initializeLibrary()
{
    library.initialize();
}
} // namespace x40718_data
