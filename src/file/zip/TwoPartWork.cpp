#include "file/zip/TwoPartWork.h"

#include <numeric>

namespace solmira::file
{
namespace
{
/** Below this total weight a thread costs more than it saves. */
constexpr size_t worthSharing = 64 * 1024;
} // namespace

bool TwoPartWork::isWorthSharing(size_t totalWeight)
{
    return juce::SystemStats::getNumCpus() >= 2 && totalWeight >= worthSharing;
}

size_t TwoPartWork::splitPoint(const std::vector<size_t>& weights)
{
    const auto total = std::accumulate(weights.begin(), weights.end(), size_t{0});
    size_t split = 0;
    for (size_t firstWeight = 0; split < weights.size() && firstWeight < total / 2; ++split)
        firstWeight += weights[split];
    return split;
}
} // namespace solmira::file
