/*
 * Reduces the ratios of a benchmark's passes to median, minimum and maximum counters; without
 * ratios it sets none.
 */
#include "bench/pass_ratios.h"

#include <algorithm>

namespace bench
{

void setPassRatioCounters(benchmark::State& state, std::vector<double> ratios,
                          const std::string& name)
{
    if (ratios.empty())
        return;
    std::sort(ratios.begin(), ratios.end());
    const size_t middle = ratios.size() / 2;
    // An even count averages the two middle values: 1, 2, 4, 9 gives (2 + 4) / 2 = 3.
    const double median =
        ratios.size() % 2 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
    state.counters[name] = benchmark::Counter(median);
    state.counters[name + "_min"] = benchmark::Counter(ratios.front());
    state.counters[name + "_max"] = benchmark::Counter(ratios.back());
}

}  // namespace bench
