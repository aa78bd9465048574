#pragma once

#include <algorithm>
#include <vector>

// The middle of a bench's timings (0 for none): a round that the busy
// machine took the core from does not move it, as it would move a mean.
inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
