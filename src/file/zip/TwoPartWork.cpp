#include "file/zip/TwoPartWork.h"

#include <numeric>

namespace file
{
size_t TwoPartWork::splitPoint(const std::vector<size_t>& weights)
{
    const auto total = std::accumulate(weights.begin(), weights.end(), size_t{0});
    if (juce::SystemStats::getNumCpus() < 2 || total < worthSharing)
        return 0;

    size_t split = 0;
    for (size_t firstWeight = 0; split < weights.size() && firstWeight < total / 2; ++split)
        firstWeight += weights[split];
    return split;
}
} // namespace file
