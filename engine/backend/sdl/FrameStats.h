#pragma once
// Per-frame times (milliseconds) and their summary for --stats; also where the process's CPU time
// (all its threads) is read from.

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
    /// The arithmetic mean; 0 when none.
    double mean() const;
    void clear() { samples_.clear(); }

private:
    std::vector<double> samples_;
};

/// CPU time used so far by the whole process, every thread included (the GL driver's too), in ms.
double processCpuMs();

}  // namespace engine::sdl
