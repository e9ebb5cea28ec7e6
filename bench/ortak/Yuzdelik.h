#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The p-th share (0–1) of the measured times, by rank; 0 when nothing was measured.
inline double yuzdelik(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}
