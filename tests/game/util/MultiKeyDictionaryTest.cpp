/*
 * Separates looking from touching in a map with two keys: ContainsKey inserts nothing, while
 * operator[] on an absent first key adds an empty inner map, so a caller that must not grow the
 * map has to ask first.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/util/MultiKeyDictionary.h"

namespace thimble {
namespace {

TEST(MultiKeyDictionary, ContainsKeyCreatesNothing) {
    MultiKeyDictionary<std::string, int, float> d;
    EXPECT_FALSE(d.ContainsKey("absent", 1));
    EXPECT_TRUE(d.empty());

    d["a"][1] = 0.5f;
    EXPECT_TRUE(d.ContainsKey("a", 1));
    EXPECT_FALSE(d.ContainsKey("a", 2));
    // Asking for key 2 left key 1 alone in the inner map.
    EXPECT_EQ(d["a"].size(), 1u);
}

TEST(MultiKeyDictionary, ReadingAnAbsentFirstKeyAddsAnEmptyInner) {
    MultiKeyDictionary<int, int, int> d;
    EXPECT_TRUE(d[4].empty());
    EXPECT_EQ(d.size(), 1u);
    EXPECT_TRUE(d.contains(4));
    d[4][2] = 9;
    EXPECT_EQ(d.at(4).at(2), 9);  // the outer map's own operations still work
}

}  // namespace
}  // namespace thimble
