/*
 * Keeps a bounded list of frame times, answers quantiles and the mean from it, and reads the CPU
 * time the process has used.
 */
#include "engine/backend/sdl/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace engine::sdl {

void FrameStats::add(double ms) {
    // An hour at 60 frames a second; beyond that the oldest half goes.
    if (samples_.size() >= 216000) samples_.erase(samples_.begin(), samples_.begin() + 108000);
    samples_.push_back(ms);
}

double FrameStats::quantile(double q) const {
    if (samples_.empty()) return 0.0;
    // nth_element reorders, and samples_ must stay in time order for add to drop the oldest, hence
    // the copy.
    std::vector<double> s = samples_;
    // Ranks count from 1: with 5 samples, q = 0.5 gives 2.5, rank 3, index 2.
    const double rank = std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(s.size()));
    const size_t k = static_cast<size_t>(std::max(1.0, rank)) - 1;
    std::nth_element(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(k), s.end());
    return s[k];
}

double FrameStats::mean() const {
    if (samples_.empty()) return 0.0;
    return std::accumulate(samples_.begin(), samples_.end(), 0.0) / static_cast<double>(samples_.size());
}

double processCpuMs() {
#ifdef CLOCK_PROCESS_CPUTIME_ID
    timespec t{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) == 0)
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
#endif
    return static_cast<double>(std::clock()) * 1e3 / CLOCKS_PER_SEC;
}

}  // namespace engine::sdl
