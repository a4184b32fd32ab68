// The --stats figures: nearest-rank median and 99th percentile of the frame times.

#include <gtest/gtest.h>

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
}

}  // namespace
}  // namespace thimble::rendertest
