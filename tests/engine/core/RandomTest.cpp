// The engine's random numbers: a seed draws the sequence GCC's uniform_int_distribution gives over
// mt19937, whichever standard library the build has (the browser's draws differently with its own),
// so seeded desktop runs play as they always have and the browser plays the same game.

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Random.h"

TEST(Random, TheFirstDrawsOfASeedAreThese) {
    engine::Random r(1);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(r.range(0, 10));
    ints.push_back(r.range(-1000, 1000));
    ints.push_back(r.range(INT_MIN, INT_MAX));
    EXPECT_EQ(ints, (std::vector<int>{4, 9, 7, 9, 0, 1, -396, 2143362692}));
    EXPECT_FLOAT_EQ(r.value(), 0.146755874f);
}

#ifdef __GLIBCXX__
TEST(Random, DrawsWhatGccsDistributionDrawsFromTheSameSeed) {
    struct Span {
        int min, maxExclusive;
    };
    const Span spans[] = {{0, 1},
                          {0, 2},
                          {0, 3},
                          {0, 10},
                          {-5, 5},
                          {0, 1000},
                          {7, 100000},
                          {0, 1 << 30},
                          {0, INT_MAX},
                          {INT_MIN, INT_MAX},
                          {-1, 0},
                          {3, 4},
                          {0, (1 << 24) + 1}};
    for (const unsigned seed : {1u, 42u, 5489u}) {
        engine::Random r(seed);
        std::mt19937 g(seed);
        for (const Span& s : spans) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", [" + std::to_string(s.min) + ", " +
                         std::to_string(s.maxExclusive) + ")");
            std::uniform_int_distribution<int> d(s.min, s.maxExclusive - 1);
            for (int i = 0; i < 500; ++i) ASSERT_EQ(r.range(s.min, s.maxExclusive), d(g));
        }
        // Floats: a 24-bit lattice with both ends, drawn as before.
        std::uniform_int_distribution<uint32_t> lattice(0, 1u << 24);
        for (int i = 0; i < 500; ++i)
            ASSERT_EQ(r.range(-2.0f, 3.0f),
                      -2.0f + 5.0f * (static_cast<float>(lattice(g)) / float(1u << 24)));
        EXPECT_EQ(r.generator(), g) << "as many numbers taken from the generator";
    }
}
#endif
