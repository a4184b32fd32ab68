#pragma once
// Per-frame CPU times (milliseconds) and their summary for --stats.

#include <string>
#include <vector>

namespace engine::sdl {

class FrameStats {
public:
    void add(double ms);
    size_t count() const { return samples_.size(); }
    /// The q-quantile (0..1, nearest rank) of the recorded times; 0 when none.
    double quantile(double q) const;
    double median() const { return quantile(0.5); }
    double p99() const { return quantile(0.99); }
    void clear() { samples_.clear(); }

private:
    std::vector<double> samples_;
};

}  // namespace engine::sdl
