// The --stats figures: nearest-rank median and 99th percentile of the frame times, their mean, and
// the process CPU clock they are taken from.

#include <gtest/gtest.h>

#include <ctime>
#include <thread>

#include "WindowFixture.h"
#include "engine/backend/sdl/FrameStats.h"

namespace thimble::rendertest {
namespace {

TEST(FrameStatsTest, QuantilesByNearestRank) {
    engine::sdl::FrameStats s;
    EXPECT_EQ(s.median(), 0.0);
    for (int i = 100; i >= 1; --i) s.add(i);  // order of arrival does not matter
    EXPECT_EQ(s.median(), 50.0);
    EXPECT_EQ(s.p99(), 99.0);
    EXPECT_EQ(s.quantile(1.0), 100.0);
    EXPECT_EQ(s.quantile(0.0), 1.0);
    s.add(1000.0);  // one long stall shows in the tail, not in the median
    EXPECT_EQ(s.median(), 51.0);
    EXPECT_EQ(s.quantile(1.0), 1000.0);
    EXPECT_DOUBLE_EQ(s.mean(), (5050.0 + 1000.0) / 101.0) << "but it does move the mean";
    s.clear();
    EXPECT_EQ(s.mean(), 0.0);
}

TEST(FrameStatsTest, ProcessCpuCountsEveryThread) {
#ifdef CLOCK_THREAD_CPUTIME_ID
    // Two threads each burning 20 ms of their own CPU time: the process's clock counts both.
    auto burn = [] {
        auto threadMs = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
        };
        const double start = threadMs();
        while (threadMs() - start < 20.0) {
        }
    };
    const double before = engine::sdl::processCpuMs();
    std::thread other(burn);
    burn();
    other.join();
    EXPECT_GE(engine::sdl::processCpuMs() - before, 40.0);
#else
    GTEST_SKIP() << "no per-thread CPU clock here";
#endif
}

class FrameStatsWindowTest : public WindowTest {};

TEST_F(FrameStatsWindowTest, ReportGivesTheMainThreadAndTheWholeProcess) {
    window->runFrames(3);
    EXPECT_GT(window->processCpuMsMean(), 0.0);
    const std::string report = window->statsReport();
    EXPECT_NE(report.find("frames: 3; main thread per frame: median "), std::string::npos) << report;
    EXPECT_NE(report.find("whole process CPU per frame (all threads): median "), std::string::npos) << report;
    EXPECT_NE(report.find("first frame after "), std::string::npos) << report;
}

}  // namespace
}  // namespace thimble::rendertest
